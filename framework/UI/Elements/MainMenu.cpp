#include "framework/UI/Elements/MainMenu.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UI {

void MainMenu::Reflect(Engine::TypeBuilder<MainMenu>& t) {
    t.Field("mainMenuType", &MainMenu::mainMenuType);
    t.Field("animator", &MainMenu::animator);
    t.Field("startButton", &MainMenu::startButton);
}

void MainMenu::Initialize() {
    uIElementType = UIElementType::MainMenu;
    UIElement::Initialize();
}

void MainMenu::Show() {
    UIElement::Show();
    if (animator) animator->SetEnabled(true);
}

void MainMenu::Hide() {
    UIElement::Hide();
    if (animator) animator->SetEnabled(false);
}

} // namespace Tallowmere::UI
