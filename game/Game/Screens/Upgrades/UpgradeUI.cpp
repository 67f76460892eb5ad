#include "game/Game/Screens/Upgrades/UpgradeUI.h"

#include "game/Game/Economy/UpgradeManager.h"
#include "game/Game/Screens/Upgrades/UpgradeButtonBus.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Tallowmere::Game {

void UpgradeUI::Reflect(Engine::TypeBuilder<UpgradeUI>& t) {
    t.Field("_valueText", &UpgradeUI::_valueText);
    t.Field("_levelText", &UpgradeUI::_levelText);
    t.Field("_upgradeNowText", &UpgradeUI::_upgradeNowText);
    t.Field("_upgradeButtonBus", &UpgradeUI::_upgradeButtonBus);
    t.Field("UpgradeIndex", &UpgradeUI::UpgradeIndex);
    t.Method("UpdateDisplay", &UpgradeUI::UpdateDisplay);
    t.Method("UpdateButton", &UpgradeUI::UpdateButton);
}

using namespace Engine;
using UpgradeSystem::Upgrade;

Upgrade* UpgradeUI::UpgradeAt(int index, const Object* context, bool report) {
    std::string problem;
    if (!UpgradeManager::I) {
        problem = "there is no upgrade manager";
    } else if (UpgradeManager::I->UpgradeCategories.empty() || !UpgradeManager::I->UpgradeCategories[0]) {
        problem = "the upgrade manager has no first category";
    } else {
        const auto& upgrades = UpgradeManager::I->UpgradeCategories[0]->Upgrades;
        if (index >= 0 && static_cast<size_t>(index) < upgrades.size() &&
            upgrades[static_cast<size_t>(index)])
            return upgrades[static_cast<size_t>(index)].Get();
        problem = "the first upgrade category has no upgrade at index " + std::to_string(index) +
                  " (it holds " + std::to_string(upgrades.size()) + ")";
    }
    if (report) Log::Error("Upgrade panel: " + problem + "; the panel is skipped.", context);
    return nullptr;
}

std::string UpgradeUI::LevelLabel(int nextStageIndex) {
    return "Lv. " + std::to_string(nextStageIndex + 1);
}

void UpgradeUI::OnLevelInitialized() {
    _upgrade = UpgradeAt(UpgradeIndex, this, true);
    LevelBehaviour::OnLevelInitialized();
    UpdateDisplay();
    UpdateButton();
}

void UpgradeUI::OnLevelFinished(bool success) {
    LevelBehaviour::OnLevelFinished(success);
    _upgrade = UpgradeAt(UpgradeIndex, this, false);
}

void UpgradeUI::UpdateDisplay() {
    if (!_upgrade) return;
    if (_upgrade->IsFullyUpgraded()) {
        DisplayFullyUpgraded();
    } else {
        DisplayRequirements();
    }
}

void UpgradeUI::DisplayFullyUpgraded() {
    UpdateLevel();
    if (_valueText) _valueText->text = "MAX";
}

void UpgradeUI::DisplayRequirements() {
    UpdateLevel();
    if (!_upgrade || !_valueText) return;
    const auto& stage = _upgrade->Stages[static_cast<size_t>(_upgrade->NextStageIndex())];
    _valueText->text = stage.GetUpgradeRequirementsDisplay(false);
}

void UpgradeUI::UpdateLevel() {
    if (_upgrade && _levelText) _levelText->text = LevelLabel(_upgrade->NextStageIndex());
}

void UpgradeUI::UpdateButton() {
    _upgrade = UpgradeAt(UpgradeIndex, this, false);
    const bool met = _upgrade && _upgrade->AreRequirementsMetForStage(_upgrade->NextStageIndex());
    // Also while the panel is hidden: a look left over from an earlier level would otherwise stay.
    if (_upgradeButtonBus) _upgradeButtonBus->EnableButton(met);
    if (_upgradeNowText) _upgradeNowText->SetActive(met);
}

} // namespace Tallowmere::Game
