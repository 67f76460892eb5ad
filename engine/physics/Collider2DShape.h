#pragma once
// The geometry a 2D collider hands to the 2D physics world, in the object's local x-y space before
// scaling. Filled by each 2D collider type.

#include "engine/core/MathTypes.h"

#include <vector>

namespace Tallowmere::Engine {

struct Collider2DShape {
    enum class Kind { Circle, Box, Polygon };

    Kind kind = Kind::Box;
    Vector2 offset{0.0f};
    Vector2 size{1.0f};                           // box
    float radius = 0.5f;                          // circle
    const std::vector<Vector2>* points = nullptr; // polygon, owned by the collider
};

} // namespace Tallowmere::Engine
