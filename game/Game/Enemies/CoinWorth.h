#pragma once

#include "framework/ModifierSystem/ModifiableNumber.h"

#include <cstdint>

namespace Tallowmere::Game {

// The whole number a coin count or a coin's worth comes to: the number evaluated with the upgrade
// manager's global modifier handler (the base value when there is no upgrade manager), truncated toward
// zero and kept inside the 32-bit range (NaN counts as 0).
class CoinWorth {
public:
    static int32_t Evaluate(const ModifierSystem::ModifiableNumber& number);
    static int32_t Truncate(float value);
};

} // namespace Tallowmere::Game
