#include "framework/UpgradeSystem/ModifierUpgrade.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UpgradeSystem {

void ModifierUpgrade::Reflect(Engine::TypeBuilder<ModifierUpgrade>& t) {
    t.Abstract();
}

} // namespace Tallowmere::UpgradeSystem
