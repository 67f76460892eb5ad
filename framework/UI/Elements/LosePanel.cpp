#include "framework/UI/Elements/LosePanel.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UI {

void LosePanel::Reflect(Engine::TypeBuilder<LosePanel>& t) {
    t.Field("losePanelType", &LosePanel::losePanelType);
    t.Field("skipLvlButton", &LosePanel::skipLvlButton);
    t.Field("restartButton", &LosePanel::restartButton);
    t.Field("failedText", &LosePanel::failedText);
}

void LosePanel::Initialize() {
    uIElementType = UIElementType::LosePanel;
    UIElement::Initialize();
}

} // namespace Tallowmere::UI
