#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Core {

// A box of whole-number cells: its lowest corner and its size (a level grid's area, a room's extent).
struct BoundsInt {
    Engine::Vector3Int position{0};
    Engine::Vector3Int size{0};

    friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

} // namespace Tallowmere::Core
