#include "game/Game/Screens/Upgrades/UpgradeGuiDisplay.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

void UpgradeGuiDisplay::Reflect(Engine::TypeBuilder<UpgradeGuiDisplay>& t) {
    t.Field("TitleLabel", &UpgradeGuiDisplay::TitleLabel);
    t.Field("DescriptionLabel", &UpgradeGuiDisplay::DescriptionLabel);
    t.Field("Button", &UpgradeGuiDisplay::Button);
    t.Method("ButtonClicked", &UpgradeGuiDisplay::ButtonClicked);
}

using namespace Engine;

void UpgradeGuiDisplay::Awake() {
    if (Button) Button->OnClick().AddListener(this, &UpgradeGuiDisplay::ButtonClicked);
}

void UpgradeGuiDisplay::OnDestroy() {
    if (Button) Button->OnClick().RemoveListener(this, &UpgradeGuiDisplay::ButtonClicked);
}

void UpgradeGuiDisplay::Initialize(UpgradeSystem::Upgrade* upgrade, int stageIndex) {
    Upgrade = upgrade;
    if (!upgrade) return;
    Data = upgrade->GetDataAtStage(stageIndex).Stage;
    StageIndex = stageIndex;
    AreRequirementsMet = upgrade->AreRequirementsMetForStage(stageIndex);
    IsNextStage = stageIndex == upgrade->NextStageIndex();
    if (TitleLabel) TitleLabel->text = Data ? Data->Name : std::string();
    if (DescriptionLabel) DescriptionLabel->text = Data ? Data->Description : std::string();

    const char* label = nullptr;
    bool enabled = false;
    if (stageIndex < upgrade->NextStageIndex()) {
        label = "Already Purchased";
    } else if (stageIndex > upgrade->NextStageIndex()) {
        label = "Not Unlocked";
    } else if (AreRequirementsMet) {
        label = "Unlock";
        enabled = true;
    } else {
        label = "Requirements Not Met";
    }
    if (!Button) return;
    if (UIText* text = Button->gameObject()->GetComponentInChildren<UIText>(true)) text->text = label;
    Button->SetEnabled(enabled);
}

void UpgradeGuiDisplay::ButtonClicked() {
    if (Data) OnOpenButtonClick.Raise(*Data);
}

} // namespace Tallowmere::Game
