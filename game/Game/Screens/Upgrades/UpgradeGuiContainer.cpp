#include "game/Game/Screens/Upgrades/UpgradeGuiContainer.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void UpgradeGuiContainer::Reflect(Engine::TypeBuilder<UpgradeGuiContainer>& t) {
    t.Field("_titleLabel", &UpgradeGuiContainer::_titleLabel);
    t.Field("_descriptionLabel", &UpgradeGuiContainer::_descriptionLabel);
    t.Field("_button", &UpgradeGuiContainer::_button);
    t.Field("_upgrade", &UpgradeGuiContainer::_upgrade);
    t.Method("ButtonClicked", &UpgradeGuiContainer::ButtonClicked);
}

void UpgradeGuiContainer::Awake() {
    if (_button) _button->OnClick().AddListener(this, &UpgradeGuiContainer::ButtonClicked);
}

void UpgradeGuiContainer::Start() {
    SetUpgrade(_upgrade.Get());
}

void UpgradeGuiContainer::OnDestroy() {
    if (_button) _button->OnClick().RemoveListener(this, &UpgradeGuiContainer::ButtonClicked);
}

void UpgradeGuiContainer::SetUpgrade(UpgradeSystem::Upgrade* upgrade) {
    _upgrade = upgrade;
    if (!upgrade) return;
    const UpgradeSystem::UpgradeData data = upgrade->GetDataAtStage(upgrade->NextStageIndex());
    if (_titleLabel) _titleLabel->text = data.Name;
    if (_descriptionLabel) _descriptionLabel->text = data.Description;
}

void UpgradeGuiContainer::ButtonClicked() {
    OnOpenButtonClick.Raise(_upgrade.Get());
}

} // namespace Tallowmere::Game
