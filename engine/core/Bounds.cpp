/*
 * Box arithmetic on centre and half extents, going through min and max corners only to grow a box.
 */
#include "engine/core/Bounds.h"

#include <cmath>

namespace Tallowmere::Engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.center = (min + max) * 0.5f;
    b.extents = (max - min) * 0.5f;
    return b;
}

// On one axis, a box from 0 to 2 given point 5 becomes 0 to 5: centre 2.5, extent 2.5. A default
// box is a point at the origin, so growing it keeps the origin inside.
void Bounds::Encapsulate(const Vector3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 d = glm::abs(o.center - center);
    Vector3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    // Half extents through the absolute linear part of the matrix (Arvo).
    Bounds out;
    out.center = Vector3(m * Vector4(center, 1.0f));
    for (int row = 0; row < 3; ++row) {
        // Absolute values stop terms cancelling: extents (1, 1) turned 45 degrees give about 0.71
        // + 0.71 = 1.41.
        out.extents[row] = std::fabs(m[0][row]) * extents.x + std::fabs(m[1][row]) * extents.y +
                           std::fabs(m[2][row]) * extents.z;
    }
    return out;
}

} // namespace Tallowmere::Engine
