#include "game/Game/Screens/Upgrades/UpgradeGuiDisplayParent.h"

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

using namespace Engine;

void UpgradeGuiDisplayParent::DisplayStages(UpgradeSystem::Upgrade* upgrade) {
    if (!upgrade) return;
    if (_titleLabel) _titleLabel->text = upgrade->UpgradeName;
    for (int index = 0; index < upgrade->StageCount(); ++index) {
        UpgradeGuiDisplay* row = Instantiate(_rowTemplate, _listParent.Get());
        if (!row) continue;
        row->Initialize(upgrade, index);
        row->gameObject()->SetActive(true);
    }
}

} // namespace Tallowmere::Game
