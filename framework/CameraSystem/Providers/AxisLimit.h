#pragma once

#include <algorithm>

namespace Tallowmere::CameraSystem {

// The per-axis rule of the limit restrictions: the minimum when set, then the maximum when set.
class AxisLimit {
public:
    static float Apply(float value, bool setMin, float min, bool setMax, float max) {
        if (setMin) value = std::max(value, min);
        if (setMax) value = std::min(value, max);
        return value;
    }
};

} // namespace Tallowmere::CameraSystem
