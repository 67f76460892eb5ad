#pragma once
// One point where two colliders touch, as a contact message reports it.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

class Collider;

struct ContactPoint {
    Vector3 point{0.0f};
    // Points from the other collider towards this one (the surface normal of what was hit).
    Vector3 normal{0.0f};
    // Distance between the surfaces; negative while they overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

} // namespace Tallowmere::Engine
