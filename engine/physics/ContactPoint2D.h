#pragma once
// One point where two 2D colliders touch, as a 2D contact message reports it.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

class Collider2D;

struct ContactPoint2D {
    Vector2 point{0.0f};
    // Points from the other collider towards this one.
    Vector2 normal{0.0f};
    // Distance between the surfaces; negative while they overlap.
    float separation = 0.0f;
    Collider2D* thisCollider = nullptr;
    Collider2D* otherCollider = nullptr;
};

} // namespace Tallowmere::Engine
