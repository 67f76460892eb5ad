/*
 * Writes one log line per switch and changes no game state, so repeated calls only add lines.
 */
#include "framework/UpgradeSystem/Examples/ExampleModifier.h"

#include "engine/core/Log.h"

namespace Tallowmere::UpgradeSystem {

void ExampleModifier::ActivateModifier() {
    Engine::Log::Info("Boosted Damage");
}

void ExampleModifier::DeactivateModifier() {
    Engine::Log::Info("Deactivate Boost");
}

} // namespace Tallowmere::UpgradeSystem
