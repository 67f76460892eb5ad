#pragma once
// The screens sample's own scene, loaded from the shipped content in a phone-sized headless world with a
// preference store of its own, and taps on its buttons by name, as a person would give them.

#include "apps/game/AllTypes.h"
#include "framework/UI/HyperCasualUI.h"
#include "samples/screens/ScreensDemo.h"
#include "samples/screens/ScreensSample.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/ui/UITestFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Tallowmere::Testing {

class ScreensFixture : public UIFixture {
protected:
    ScreensFixture() {
        Apps::RegisterAllTypes(Engine::TypeRegistry::Global());
        Engine::PlayerPrefs::Open(prefsFolder.Path().string());
        Engine::ContentLibrary::SetMain(std::make_shared<Engine::ContentLibrary>(
            std::make_shared<Engine::DiskContentFiles>(ContentRoot())));
    }
    ~ScreensFixture() override {
        Engine::ContentLibrary::SetMain(nullptr);
        Engine::PlayerPrefs::Close();
    }

    static std::filesystem::path ContentRoot() {
        const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "content";
    }

    // Loads the sample and runs its first frame.
    void Build() {
        Samples::BuildScreens(*world);
        Step();
        ui = UI::HyperCasualUI::I.Get();
        demo = Engine::GameObject::Find("Demo")->GetComponent<Samples::ScreensDemo>();
    }

    // A tap on the deck button that calls `method`.
    void Press(const std::string& method) {
        Engine::GameObject* button = Engine::GameObject::Find("DeckCanvas/Deck/" + method);
        ASSERT_NE(button, nullptr) << method;
        Tap(ScreenCenter(button->transform()));
    }
    // A tap on a button of an element.
    void TapButton(const Engine::Component* button) {
        ASSERT_NE(button, nullptr);
        Tap(ScreenCenter(button));
    }
    static Engine::Vector2 ScreenCenter(const Engine::Component* element) {
        return UIFixture::ScreenCenter(element);
    }

    std::string Caption() const { return demo->caption->text; }
    static bool Visible(const UI::UIElement* element) {
        return element && element->UIObject() && element->UIObject()->IsActiveInHierarchy();
    }
    template <class E>
    E* Active(UI::UIElementType type) const {
        return dynamic_cast<E*>(ui->ActiveElement(type));
    }

    TempFolder prefsFolder;
    UI::HyperCasualUI* ui = nullptr;
    Samples::ScreensDemo* demo = nullptr;
};

} // namespace Tallowmere::Testing
