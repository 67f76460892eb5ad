#pragma once
// One hit of a ray cast. The pointers are valid for the frame of the query.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    // The collider's body; null for a static collider.
    Rigidbody* rigidbody = nullptr;
    Vector3 point{0.0f};
    // The surface normal at the hit point, facing the ray.
    Vector3 normal{0.0f};
    float distance = 0.0f;

    // The body's transform when there is a body, else the collider's.
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace Tallowmere::Engine
