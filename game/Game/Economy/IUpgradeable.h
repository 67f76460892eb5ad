#pragma once

namespace Tallowmere::Game {

// A component that caches a choice derived from upgrades (the hammer thrower's hammer model). It joins
// UpgradeLoader::Upgradeables at creation and leaves it when destroyed, and re-reads its upgrades at every
// level initialization.
class IUpgradeable {
public:
    virtual ~IUpgradeable() = default;
    virtual void LoadUpgrade() = 0;
};

} // namespace Tallowmere::Game
