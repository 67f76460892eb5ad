#include "game/Game/Enemies/CoinWorth.h"

#include "game/Game/Economy/UpgradeManager.h"

#include <cmath>
#include <limits>

namespace Tallowmere::Game {

int32_t CoinWorth::Evaluate(const ModifierSystem::ModifiableNumber& number) {
    Engine::Ref<ModifierSystem::ModifierHandler> handler;
    if (UpgradeManager::I) handler = UpgradeManager::I->ModifierHandler;
    return Truncate(number.Get(handler));
}

int32_t CoinWorth::Truncate(float value) {
    if (std::isnan(value)) return 0;
    // Outside the range the cast would be undefined; 2^31 and -2^31 are exact floats.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

} // namespace Tallowmere::Game
