#pragma once
// A polygon collider from an outline of points (in order, either winding). Convex outlines of up to eight
// points are one shape; others are cut into triangles, so concave outlines work too.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& Points() const { return m_points; }
    // Fewer than three points, or points on one line, leave the collider without a shape (with a warning).
    void SetPoints(std::vector<Vector2> points);

    Collider2DShape Shape() const override;

    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

private:
    std::vector<Vector2> m_points;
};

} // namespace Tallowmere::Engine
