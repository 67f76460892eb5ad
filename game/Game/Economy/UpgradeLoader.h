#pragma once

#include "game/Game/Economy/IUpgradeable.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Game {

// Makes every registered IUpgradeable re-read its upgrades when a level is initialized, so that choices
// made from modifiers follow the purchases of the start screen from the next level on. Lives in the main
// scene.
class UpgradeLoader : public Core::LevelBehaviour {
public:
    // Shared by all loaders, in registration order; entries read absent once their object is destroyed.
    static inline std::vector<Engine::Ref<IUpgradeable>> Upgradeables;

    // Helpers for implementers: add at creation, remove (the first occurrence) when destroyed.
    static void Register(IUpgradeable* upgradeable);
    static void Unregister(IUpgradeable* upgradeable);

    void OnLevelInitialized() override;
    // LoadUpgrade on every registered upgradeable that is not absent, in registration order.
    void LoadUpgrades();
};

} // namespace Tallowmere::Game
