#pragma once
// The hit of a 2D ray cast; `collider` is null when the ray hit nothing. Pointers are valid for the frame.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
    float distance = 0.0f;
    // Of the ray's length (0 to 1).
    float fraction = 0.0f;

    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace Tallowmere::Engine
