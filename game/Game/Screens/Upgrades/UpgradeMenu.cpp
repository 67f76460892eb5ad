#include "game/Game/Screens/Upgrades/UpgradeMenu.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void UpgradeMenu::Reflect(Engine::TypeBuilder<UpgradeMenu>& t) {
    t.Field("_upgradesList", &UpgradeMenu::_upgradesList);
    t.Field("_upgradeDisplay", &UpgradeMenu::_upgradeDisplay);
}

void UpgradeMenu::ShowUpgrade(UpgradeSystem::Upgrade* upgrade) {
    if (_upgradesList) _upgradesList->SetActive(false);
    if (!_upgradeDisplay) return;
    _upgradeDisplay->gameObject()->SetActive(true);
    _upgradeDisplay->DisplayStages(upgrade);
}

} // namespace Tallowmere::Game
