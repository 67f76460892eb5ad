#pragma once

#include "game/Game/Screens/Upgrades/UpgradeGuiDisplayParent.h"

#include "framework/UpgradeSystem/Upgrade.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Sample view: swaps the list of upgrades for the stage list of the chosen one. Not used by the game's
// own screens.
class UpgradeMenu final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _upgradesList;
    Engine::Ref<UpgradeGuiDisplayParent> _upgradeDisplay;

    void ShowUpgrade(UpgradeSystem::Upgrade* upgrade);

    static void Reflect(Engine::TypeBuilder<UpgradeMenu>& t);
};

} // namespace Tallowmere::Game
