#include "framework/UI/Elements/LevelEndPanel.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UI {

void LevelEndPanel::Reflect(Engine::TypeBuilder<LevelEndPanel>& t) {
    t.Field("levelEndPanelType", &LevelEndPanel::levelEndPanelType);
    t.Field("finishUtilityButton", &LevelEndPanel::finishUtilityButton);
    t.Field("fillBar", &LevelEndPanel::fillBar);
}

float LevelEndPanel::FillAmount() const {
    return fillBar ? fillBar->FillAmount() : 0.0f;
}

void LevelEndPanel::Initialize() {
    uIElementType = UIElementType::LevelEndPanel;
    if (fillBar) fillBar->SetFillAmount(0.0f);
    UIElement::Initialize();
}

} // namespace Tallowmere::UI
