#pragma once
// Whether an object's scale changed enough to rebuild its collision shapes. A world scale is derived from
// the world matrix and the world rotation, so a spinning object reads a slightly different scale every
// frame; only a change beyond that rounding is a real one.

#include "engine/core/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine::PhysicsDetail {

inline bool ScaleChanged(const Vector3& now, const Vector3& seen) {
    constexpr float kRelative = 1e-4f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(now[i] - seen[i]) > kRelative * std::max(1.0f, std::abs(seen[i]))) return true;
    }
    return false;
}

} // namespace Tallowmere::Engine::PhysicsDetail
