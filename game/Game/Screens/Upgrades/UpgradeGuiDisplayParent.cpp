#include "game/Game/Screens/Upgrades/UpgradeGuiDisplayParent.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

void UpgradeGuiDisplayParent::Reflect(Engine::TypeBuilder<UpgradeGuiDisplayParent>& t) {
    t.Field("_titleLabel", &UpgradeGuiDisplayParent::_titleLabel);
    t.Field("_listParent", &UpgradeGuiDisplayParent::_listParent);
    t.Field("_rowTemplate", &UpgradeGuiDisplayParent::_rowTemplate);
}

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
