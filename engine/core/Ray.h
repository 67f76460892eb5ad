#pragma once
// A half-line from an origin along a unit direction, shared by the camera (screen point to ray) and
// by ray casts.

#include "engine/core/MathTypes.h"

#include <glm/geometric.hpp>

namespace Tallowmere::Engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; a (nearly) zero direction stays zero.
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_) {
        float length = glm::length(direction_);
        direction = length > 1e-5f ? direction_ / length : Vector3(0.0f);
    }

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Tallowmere::Engine
