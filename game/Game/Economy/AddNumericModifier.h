#pragma once

#include "framework/ModifierSystem/Modifier.h"
#include "framework/UpgradeSystem/ModifierUpgrade.h"

#include <span>
#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The game's modifier upgrade: while its stage is applied, ModifierToAdd sits in the upgrade manager's
// global modifier handler under ModifierType and each of ModifierTags. A data asset.
class AddNumericModifier : public UpgradeSystem::ModifierUpgrade {
public:
    ModifierSystem::Modifier ModifierToAdd;
    std::string ModifierType;
    std::vector<std::string> ModifierTags;

    // Adds ModifierToAdd to UpgradeManager::I's handler under the type and every tag.
    void ActivateModifier() override;
    // Removes the earliest entry with ModifierToAdd's identifier from every container of that handler.
    void DeactivateModifier() override;

    // Fills the asset from one row of text cells: is-unique ("True" exactly), identifier, base addition,
    // multiplier, addition, type, tags split at every "-" (empty pieces kept). Numbers are read in the
    // fixed format ("0.5", no locale). Throws std::out_of_range for a row of fewer than seven cells and
    // std::invalid_argument for a number cell that is not a number; the asset is unchanged then.
    void ApplyData(std::span<const std::string> data);

    static void Reflect(Engine::TypeBuilder<AddNumericModifier>& t);
};

} // namespace Tallowmere::Game
