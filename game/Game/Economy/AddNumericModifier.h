#pragma once

#include "framework/ModifierSystem/Modifier.h"
#include "framework/ModifierSystem/ModifierHandler.h"
#include "framework/UpgradeSystem/ModifierUpgrade.h"

#include "engine/core/Object.h"

#include <span>
#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The game's modifier upgrade: while its stage is applied, ModifierToAdd sits in the upgrade manager's
// global modifier handler under ModifierType and each of ModifierTags. A data asset, shared by every
// stage that lists it; it remembers each activation (the handler and the containers that took the
// modifier), so that a deactivation takes out exactly the entries the latest activation put in and none
// of another source, even one that shares the identifier.
class AddNumericModifier : public UpgradeSystem::ModifierUpgrade {
public:
    ModifierSystem::Modifier ModifierToAdd;
    std::string ModifierType;
    std::vector<std::string> ModifierTags;

    // Adds ModifierToAdd to UpgradeManager::I's handler under the type and every tag.
    void ActivateModifier() override;
    // Takes out of that handler the entries of this asset's latest activation there that is still in
    // force; with none, touches nothing.
    void DeactivateModifier() override;

    // Fills the asset from one row of text cells: is-unique ("True" exactly), identifier, base addition,
    // multiplier, addition, type, tags split at every "-" (empty pieces kept). Numbers are read in the
    // fixed format ("0.5", no locale). Throws std::out_of_range for a row of fewer than seven cells and
    // std::invalid_argument for a number cell that is not a number; the asset is unchanged then.
    void ApplyData(std::span<const std::string> data);

    static void Reflect(Engine::TypeBuilder<AddNumericModifier>& t);

private:
    // What one ActivateModifier put in: the modifier as it was then, under which type, and the tags
    // whose containers took it (a unique modifier is refused where its identifier is already unique).
    struct Activation {
        Engine::Ref<ModifierSystem::ModifierHandler> handler;
        ModifierSystem::Modifier modifier;
        std::string type;
        std::vector<std::string> tags;
    };
    std::vector<Activation> m_activations;
};

} // namespace Tallowmere::Game
