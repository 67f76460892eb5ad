/*
 * Turns a view-projection matrix into six inward-facing planes and tests boxes and points against
 * them. Both tests stop at the first plane that puts the shape outside.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace Tallowmere::Engine {

Frustum::Frustum(const Matrix4x4& m) {
    // Rows of the matrix combine into the clip planes (Gribb and Hartmann).
    auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    m_planes[0] = r3 + r0;
    m_planes[1] = r3 - r0;
    m_planes[2] = r3 + r1;
    m_planes[3] = r3 - r1;
    m_planes[4] = r3 + r2;
    m_planes[5] = r3 - r2;
    for (Vector4& p : m_planes) {
        float length = glm::length(Vector3(p));
        // Dividing w along with the normal makes plane values real distances; zero normals are
        // skipped.
        if (length > 0.0f) p /= length;
    }
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vector4& p : m_planes) {
        Vector3 n(p);
        // The box's reach along n from its centre: extents (1, 2, 3) with n = (0, -1, 0) give 2.
        float radius =
            std::fabs(n.x) * b.extents.x + std::fabs(n.y) * b.extents.y + std::fabs(n.z) * b.extents.z;
        if (glm::dot(n, b.center) + p.w < -radius) return false;
    }
    return true;
}

bool Frustum::Contains(const Vector3& point) const {
    for (const Vector4& p : m_planes)
        if (glm::dot(Vector3(p), point) + p.w < 0.0f) return false;
    return true;
}

} // namespace Tallowmere::Engine
