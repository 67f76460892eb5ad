#include "game/Game/Screens/Upgrades/UpgradeUI.h"

#include "game/Game/Economy/UpgradeManager.h"
#include "game/Game/Screens/Upgrades/UpgradeButtonBus.h"

#include "framework/UpgradeSystem/Requirements/CoinRequirement.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Tallowmere::Game {

void UpgradeUI::Reflect(Engine::TypeBuilder<UpgradeUI>& t) {
    t.Field("_valueText", &UpgradeUI::_valueText);
    t.Field("_levelText", &UpgradeUI::_levelText);
    t.Field("_upgradeNowText", &UpgradeUI::_upgradeNowText);
    t.Field("_upgradeButtonBus", &UpgradeUI::_upgradeButtonBus);
    t.Field("UpgradeIndex", &UpgradeUI::UpgradeIndex);
    t.Field("_descriptionText", &UpgradeUI::_descriptionText);
    t.Field("_priceIcon", &UpgradeUI::_priceIcon);
    t.Field("_stageLooks", &UpgradeUI::_stageLooks);
    t.Method("UpdateDisplay", &UpgradeUI::UpdateDisplay);
    t.Method("UpdateButton", &UpgradeUI::UpdateButton);
    t.Method("Refresh", &UpgradeUI::Refresh);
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

std::string UpgradeUI::PriceLabel(const UpgradeSystem::UpgradeStage& stage) {
    std::string text;
    for (const auto& requirement : stage.UpgradeRequirements()) {
        if (!requirement) continue;
        if (!text.empty()) text += "\n";
        // The coin icon beside the label is the currency; a "$" read as a missing glyph.
        if (const auto* coins = dynamic_cast<const UpgradeSystem::CoinRequirement*>(requirement.Get()))
            text += std::to_string(coins->_cost);
        else
            text += requirement->GetRequirementDisplay(false);
    }
    return text;
}

void UpgradeUI::Awake() {
    LevelBehaviour::Awake();
    OnAnyPurchase.Add(this, &UpgradeUI::Refresh);
}

void UpgradeUI::OnDestroy() {
    OnAnyPurchase.Remove(this, &UpgradeUI::Refresh);
    LevelBehaviour::OnDestroy();
}

void UpgradeUI::Refresh() {
    _upgrade = UpgradeAt(UpgradeIndex, this, false);
    UpdateDisplay();
    UpdateButton();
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
    // The look of what the next stage gives; the last one stays once everything is bought.
    if (!_stageLooks.empty()) {
        const size_t shown = std::min(static_cast<size_t>(std::max(0, _upgrade->NextStageIndex())),
                                      _stageLooks.size() - 1);
        for (size_t i = 0; i < _stageLooks.size(); ++i)
            if (_stageLooks[i]) _stageLooks[i]->SetActive(i == shown);
    }
}

void UpgradeUI::DisplayFullyUpgraded() {
    UpdateLevel();
    if (_valueText) _valueText->text = "MAX";
    if (_priceIcon) _priceIcon->SetActive(false);
    if (_descriptionText) _descriptionText->text = "All bought";
}

void UpgradeUI::DisplayRequirements() {
    UpdateLevel();
    if (!_upgrade) return;
    const auto& stage = _upgrade->Stages[static_cast<size_t>(_upgrade->NextStageIndex())];
    if (_valueText) _valueText->text = PriceLabel(stage);
    if (_priceIcon) _priceIcon->SetActive(true);
    if (_descriptionText) _descriptionText->text = stage.Description;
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
