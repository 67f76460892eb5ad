#pragma once
// An axis-aligned box given by its centre and half extents: the world bounds of colliders and
// renderers. A plain value.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    // Grows the box to hold the point (or the other box).
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` along every axis.
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The box around this one after the transform.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

} // namespace Tallowmere::Engine
