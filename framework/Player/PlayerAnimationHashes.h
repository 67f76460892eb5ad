#pragma once

#include <cstdint>

namespace Tallowmere::Player {

// The hashes of the runner animator's parameters, computed once: "verSpeed" (bool: moving up or down),
// "horSpeed" (bool: moving sideways) and "animSpeed" (float: the speed of a state played by hash).
struct PlayerAnimationHashes {
    static uint32_t VerSpeed();
    static uint32_t HorSpeed();
    static uint32_t AnimSpeed();
};

} // namespace Tallowmere::Player
