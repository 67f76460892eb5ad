#include "framework/UI/Elements/RestartButton.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UI {

void RestartButton::Reflect(Engine::TypeBuilder<RestartButton>& t) {
    t.Field("restartButtonType", &RestartButton::restartButtonType);
    t.Field("restartButton", &RestartButton::restartButton);
}

void RestartButton::Initialize() {
    uIElementType = UIElementType::RestartButton;
    UIElement::Initialize();
}

} // namespace Tallowmere::UI
