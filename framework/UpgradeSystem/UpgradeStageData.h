#pragma once

#include "framework/UpgradeSystem/ModifierUpgrade.h"
#include "framework/UpgradeSystem/UpgradeRequirement.h"

#include "engine/core/Object.h"

#include <span>
#include <string>

namespace Tallowmere::UpgradeSystem {

// One stage as views present it. The texts are copies; the two lists are views of the stage's own lists,
// valid while the upgrade's stages are not changed.
struct UpgradeStageData {
    std::string Name;
    std::string Description;
    std::span<const Engine::Ref<ModifierUpgrade>> Modifiers;
    bool IgnoreRequirements = false;
    std::span<const Engine::Ref<UpgradeRequirement>> UpgradeRequirements;
};

} // namespace Tallowmere::UpgradeSystem
