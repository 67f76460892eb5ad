#pragma once

#include "framework/UpgradeSystem/ModifierUpgrade.h"
#include "framework/UpgradeSystem/UpgradeRequirement.h"
#include "framework/UpgradeSystem/UpgradeStageData.h"

#include "engine/core/Object.h"

#include <span>
#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UpgradeSystem {

// One step of an upgrade: its texts, the modifier upgrades it switches on and the requirements that
// price it. Authored inside its upgrade.
struct UpgradeStage {
    std::string Name = "Stage Name";
    std::string Description = "New description.";
    // When set, UpgradeName / UpgradeDescription replace the upgrade's texts while this stage is shown.
    bool OverrideUpgradeName = false;
    std::string UpgradeName = "New Upgrade";
    bool OverrideUpgradeDescription = false;
    std::string UpgradeDescription = "New description.";
    std::vector<Engine::Ref<ModifierUpgrade>> _modifiers;
    // True: the stage is free and unconditional.
    bool IgnoreRequirements = false;
    std::vector<Engine::Ref<UpgradeRequirement>> _upgradeRequirements;

    std::span<const Engine::Ref<ModifierUpgrade>> Modifiers() const { return _modifiers; }
    std::span<const Engine::Ref<UpgradeRequirement>> UpgradeRequirements() const {
        return _upgradeRequirements;
    }

    // Consumes every requirement's resources in list order, or none: when one refuses, those already
    // consumed are given back (last first) and the result is false. Nothing to do with
    // IgnoreRequirements.
    bool ProcessRequirements();
    // Gives back every requirement's resources in list order (nothing with IgnoreRequirements).
    void RefundRequirementResources();
    // Whether every resource the requirements spend from can pay for all of them together. Two coin
    // prices of 100 each need 200 coins, although each alone is met at 100.
    bool CanPayRequirementsTogether() const;
    // Each requirement's display followed by a line break, in list order.
    std::string GetUpgradeRequirementsDisplay(bool bringResourcesBack) const;

    UpgradeStageData Data() const;

    static void Reflect(Engine::TypeBuilder<UpgradeStage>& t);
};

} // namespace Tallowmere::UpgradeSystem
