#include "framework/Core/InputManager.h"

#include "engine/content/TypeBuilder.h"

#include <cmath>

namespace Tallowmere::Core {

using Engine::TouchPhase;
using Engine::Vector2;

void InputManager::Reflect(Engine::TypeBuilder<InputManager>& t) {
    t.Field("CanGetInput", &InputManager::CanGetInput);
    t.Method("InputPermission", &InputManager::InputPermission);
}

void InputManager::Update() {
    ProcessTouchInput();
}

void InputManager::ProcessTouchInput() {
    if (!CanGetInput) return;

    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    SetIsAnyFingerTouching(!touches.empty());
    if (touches.empty()) return;

    _fingerTouch = touches.front();
    const Engine::Touch& touch = *_fingerTouch;

    switch (touch.phase) {
    case TouchPhase::Down:
        StartingPos = touch.position;
        CurrentTouchPos = touch.position;
        OnTouchDown.Raise();
        break;
    case TouchPhase::Held: {
        CurrentTouchPos = touch.position;
        Vector2 offset = CurrentTouchPos - StartingPos;
        SetTouchOffset(offset);
        float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        SetTouchDirection(length > 0.00001f ? offset / length : Vector2(0.0f, 0.0f));
        OnTouchSet.Raise();
        break;
    }
    case TouchPhase::Up:
        // A touch the platform cancels (a call, the app losing focus) arrives here too: the gesture
        // must end, or a held aim would never be released.
        OnTouchUp.Raise();
        break;
    }
}

} // namespace Tallowmere::Core
