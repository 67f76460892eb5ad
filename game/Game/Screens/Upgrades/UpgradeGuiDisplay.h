#pragma once

#include "framework/UpgradeSystem/Upgrade.h"
#include "framework/UpgradeSystem/UpgradeStageData.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

#include <optional>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Sample view: one row per stage of an upgrade, with the stage's texts and a button that reads
// "Already Purchased", "Not Unlocked", "Unlock" or "Requirements Not Met" and is enabled only for the
// next stage when its requirements are met. Not used by the game's own screens.
class UpgradeGuiDisplay final : public Engine::Component {
public:
    Engine::Ref<Engine::UIText> TitleLabel;
    Engine::Ref<Engine::UIText> DescriptionLabel;
    Engine::Ref<Engine::Button> Button;
    // Raised with the row's stage when the button is clicked.
    Engine::Event<const UpgradeSystem::UpgradeStageData&> OnOpenButtonClick;

    Engine::Ref<UpgradeSystem::Upgrade> Upgrade;
    // The stage shown; none outside the upgrade's stages.
    std::optional<UpgradeSystem::UpgradeStageData> Data;
    int StageIndex = 0;
    bool AreRequirementsMet = false;
    bool IsNextStage = false;

    void Initialize(UpgradeSystem::Upgrade* upgrade, int stageIndex);

    void Awake() override;
    void OnDestroy() override;
    void ButtonClicked();

    static void Reflect(Engine::TypeBuilder<UpgradeGuiDisplay>& t);
};

} // namespace Tallowmere::Game
