#include "framework/UpgradeSystem/Examples/CurrencyRequired.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UpgradeSystem {

void CurrencyRequired::Reflect(Engine::TypeBuilder<CurrencyRequired>& t) {
    t.Field("RequiredAmount", &CurrencyRequired::RequiredAmount);
}

} // namespace Tallowmere::UpgradeSystem
