#include "framework/UpgradeSystem/UpgradeRequirement.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UpgradeSystem {

void UpgradeRequirement::Reflect(Engine::TypeBuilder<UpgradeRequirement>& t) {
    t.Abstract();
}

} // namespace Tallowmere::UpgradeSystem
