#pragma once
// A headless world with a screen of a chosen size, a canvas and an event system, and helpers that
// push touches and mouse input the way the platform layer does.

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "tests/support/WorldFixture.h"

namespace Tallowmere::Testing {

class UIFixture : public WorldFixture {
protected:
    UIFixture() { Engine::Screen::SetSize(540, 960); }
    ~UIFixture() override { Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight); }

    Engine::Input& input() { return world->GetInput(); }

    // A root canvas with a ray caster and, unless asked not to, an event system.
    Engine::Canvas* MakeCanvas(bool withEventSystem = true) {
        Engine::Canvas* canvas = Engine::UIFactory::CreateCanvas();
        if (withEventSystem) events = Engine::UIFactory::CreateEventSystem();
        return canvas;
    }

    // An image placed by anchored position and size on a centred anchor.
    static Engine::UIImage* Box(const char* name, Engine::Transform* parent, Engine::Vector2 position,
                                Engine::Vector2 size) {
        Engine::UIImage* image = Engine::UIFactory::CreateImage(name, parent, nullptr, Engine::Color::White(), size);
        image->GetRectTransform()->SetAnchoredPosition(position);
        return image;
    }

    // The element's centre in screen pixels.
    static Engine::Vector2 ScreenCenter(const Engine::Component* element) {
        Engine::Vector3 c[4];
        element->GetComponent<Engine::RectTransform>()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }

    void FingerDown(Engine::Vector2 p, int64_t finger = 1) { input().PushFingerDown(finger, p); }
    void FingerMove(Engine::Vector2 p, int64_t finger = 1) { input().PushFingerMove(finger, p); }
    void FingerUp(Engine::Vector2 p, int64_t finger = 1) { input().PushFingerUp(finger, p); }
    // Down in one frame, up in the next.
    void Tap(Engine::Vector2 p, int64_t finger = 1) {
        FingerDown(p, finger);
        Step();
        FingerUp(p, finger);
        Step();
    }
    void MouseMove(Engine::Vector2 p) { input().PushMouseMove(p); }
    void MouseButton(int button, bool down) { input().PushMouseButton(button, down); }

    Engine::EventSystem* events = nullptr;
};

} // namespace Tallowmere::Testing
