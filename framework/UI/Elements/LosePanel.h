#pragma once
// The lose panel: a failed text, a restart button and a skip-level button, which raise HyperCasualUI's
// shared restart and skip events. Owned by HyperCasualUI (losePanels).

#include "framework/UI/UIElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::UI {

class LosePanel : public UIElement {
public:
    LosePanelType losePanelType = LosePanelType::Basic;
    Engine::Ref<Engine::Button> skipLvlButton;
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::UIText> failedText;

    LosePanelType Variant() const { return losePanelType; }

    void Initialize() override;

    static void Reflect(Engine::TypeBuilder<LosePanel>& t);
};

} // namespace Tallowmere::UI
