#include "game/Game/Economy/UpgradeLoader.h"

#include <algorithm>

namespace Tallowmere::Game {

void UpgradeLoader::Register(IUpgradeable* upgradeable) {
    Upgradeables.emplace_back(upgradeable);
}

void UpgradeLoader::Unregister(IUpgradeable* upgradeable) {
    auto it = std::find_if(
        Upgradeables.begin(), Upgradeables.end(),
        [upgradeable](const Engine::Ref<IUpgradeable>& entry) { return entry.Get() == upgradeable; });
    if (it != Upgradeables.end()) Upgradeables.erase(it);
}

void UpgradeLoader::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    LoadUpgrades();
}

void UpgradeLoader::LoadUpgrades() {
    // By index: an upgradeable may register another while it loads.
    for (size_t i = 0; i < Upgradeables.size(); ++i)
        if (IUpgradeable* upgradeable = Upgradeables[i].Get()) upgradeable->LoadUpgrade();
}

} // namespace Tallowmere::Game
