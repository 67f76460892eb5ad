#pragma once
// The start menu (tap to play, in three variants: plain tapping, a joystick, a swipe). Its start
// button raises HyperCasualUI's shared start event; its animator plays only while the menu is shown.
// Owned by HyperCasualUI (mainMenus).

#include "framework/UI/UIElement.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace Tallowmere::UI {

class MainMenu : public UIElement {
public:
    MainMenuType mainMenuType = MainMenuType::TapToPlayNormal;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> startButton;

    MainMenuType Variant() const { return mainMenuType; }

    void Initialize() override;
    // The base operation, then the animator enabled (shown) or disabled (hidden) when there is one.
    void Show() override;
    void Hide() override;

    static void Reflect(Engine::TypeBuilder<MainMenu>& t);
};

} // namespace Tallowmere::UI
