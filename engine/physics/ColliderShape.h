#pragma once
// The geometry a collider hands to the physics world, in the collider's local space before scaling.
// Filled by each collider type; the physics world builds its shape from it.

#include "engine/core/MathTypes.h"

#include <vector>

namespace Tallowmere::Engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh };

    Kind kind = Kind::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};                           // box
    float radius = 0.5f;                          // sphere, capsule
    float height = 2.0f;                          // capsule, end to end
    int direction = 1;                            // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* points = nullptr; // convex mesh, owned by the collider
};

} // namespace Tallowmere::Engine
