#include "game/Game/Screens/Upgrades/UpgradeMenu.h"

namespace Tallowmere::Game {

void UpgradeMenu::ShowUpgrade(UpgradeSystem::Upgrade* upgrade) {
    if (_upgradesList) _upgradesList->SetActive(false);
    if (!_upgradeDisplay) return;
    _upgradeDisplay->gameObject()->SetActive(true);
    _upgradeDisplay->DisplayStages(upgrade);
}

} // namespace Tallowmere::Game
