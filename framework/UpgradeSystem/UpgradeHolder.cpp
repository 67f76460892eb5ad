#include "framework/UpgradeSystem/UpgradeHolder.h"

#include "engine/content/TypeBuilder.h"

#include <stdexcept>
#include <string>

namespace Tallowmere::UpgradeSystem {

void UpgradeHolder::Reflect(Engine::TypeBuilder<UpgradeHolder>& t) {
    t.Field("IsUpgradable", &UpgradeHolder::IsUpgradable);
    t.Field("Upgrades", &UpgradeHolder::Upgrades);
}

Upgrade& UpgradeHolder::GetUpgrade(std::string_view upgradeKey) const {
    // Empty references are skipped; of two upgrades with the same key, the later one is not
    // reached.
    for (const auto& upgrade : Upgrades)
        if (upgrade && upgrade->Key == upgradeKey) return *upgrade;
    throw std::out_of_range("Upgrade with name \"" + std::string(upgradeKey) + "\" not found!");
}

bool UpgradeHolder::TryApplyUpgrade(std::string_view upgradeKey) {
    if (!IsUpgradable) return false;
    return GetUpgrade(upgradeKey).TryApplyNextStage();
}

} // namespace Tallowmere::UpgradeSystem
