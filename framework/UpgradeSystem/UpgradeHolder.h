#pragma once

#include "framework/UpgradeSystem/Upgrade.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UpgradeSystem {

// A group (category) of upgrades found by key. A scene component; the upgrades are components elsewhere
// in the scene.
class UpgradeHolder : public Engine::Component {
public:
    // False makes TryApplyUpgrade refuse every purchase.
    bool IsUpgradable = true;
    std::vector<Engine::Ref<Upgrade>> Upgrades;

    // The first upgrade whose Key equals upgradeKey. Throws std::out_of_range when there is none.
    Upgrade& GetUpgrade(std::string_view upgradeKey) const;
    // Buys the next stage of that upgrade; false when this holder is not upgradable (without looking the
    // key up) or the stage cannot be bought.
    bool TryApplyUpgrade(std::string_view upgradeKey);

    static void Reflect(Engine::TypeBuilder<UpgradeHolder>& t);
};

} // namespace Tallowmere::UpgradeSystem
