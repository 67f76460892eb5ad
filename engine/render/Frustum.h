#pragma once
// The six planes of a camera's view volume, for the visibility test of renderer bounds.

#include "engine/core/Bounds.h"
#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

class Frustum {
public:
    Frustum() = default;
    // From a view-projection matrix with clip depth -w..w (OpenGL convention).
    explicit Frustum(const Matrix4x4& viewProjection);

    // Whether any part of the box may lie inside (a conservative test: boxes near a corner of the
    // volume may pass although they are just outside).
    bool Intersects(const Bounds& bounds) const;
    bool Contains(const Vector3& point) const;

private:
    Vector4 m_planes[6]; // xyz normal pointing inwards, w offset
};

} // namespace Tallowmere::Engine
