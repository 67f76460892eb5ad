#include "framework/UI/Elements/ProgressBar.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"

namespace Tallowmere::UI {

void ProgressBar::Reflect(Engine::TypeBuilder<ProgressBar>& t) {
    t.Field("progressBarType", &ProgressBar::progressBarType);
    t.Field("fillBar", &ProgressBar::fillBar);
    t.Field("currentLvlText", &ProgressBar::currentLvlText);
    t.Field("nextLvlText", &ProgressBar::nextLvlText);
}

void ProgressBar::Initialize() {
    uIElementType = UIElementType::ProgressBar;
    UIElement::Initialize();
}

void ProgressBar::UpdateProgress(float amount) {
    if (fillBar) fillBar->SetFillAmount(amount);
}

void ProgressBar::SetCurrentLvlText(int lvlNumber) {
    SetCurrentLvlText(Engine::Text::Concat(LevelPrefix, lvlNumber));
    SetNextLvlText(lvlNumber + 1);
}

void ProgressBar::SetCurrentLvlText(const std::string& lvlText) {
    if (currentLvlText) currentLvlText->text = lvlText;
}

void ProgressBar::SetNextLvlText(int lvlNumber) {
    SetNextLvlText(Engine::Text::Concat(LevelPrefix, lvlNumber));
}

void ProgressBar::SetNextLvlText(const std::string& lvlText) {
    if (nextLvlText) nextLvlText->text = lvlText;
}

} // namespace Tallowmere::UI
