#pragma once
// The level-end panel: one big utility button (bashed repeatedly, or held) and a fill bar that the caller
// fills as the player works the button. The button raises HyperCasualUI's shared utility click, down and
// up events. Owned by HyperCasualUI (levelEndPanels).

#include "framework/UI/ButtonWithEvents.h"
#include "framework/UI/UIElement.h"

#include "engine/ui/UIImage.h"

namespace Tallowmere::UI {

class LevelEndPanel : public UIElement {
public:
    LevelEndPanelType levelEndPanelType = LevelEndPanelType::ButtonBash;
    Engine::Ref<ButtonWithEvents> finishUtilityButton;
    Engine::Ref<Engine::UIImage> fillBar;

    LevelEndPanelType Variant() const { return levelEndPanelType; }
    ButtonWithEvents* FinishUtilityButton() const { return finishUtilityButton.Get(); }
    Engine::UIImage* FillBar() const { return fillBar.Get(); }
    // The fill bar's fill amount (0 without a bar).
    float FillAmount() const;

    // Sets the type, empties the fill bar, marks the panel initialized.
    void Initialize() override;

    static void Reflect(Engine::TypeBuilder<LevelEndPanel>& t);
};

} // namespace Tallowmere::UI
