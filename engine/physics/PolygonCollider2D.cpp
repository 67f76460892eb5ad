#include "engine/physics/PolygonCollider2D.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints);
}

// A unit square until points are given.
PolygonCollider2D::PolygonCollider2D()
    : m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    // Must follow the assignment, so that whatever reacts sees the new points.
    ShapeChanged();
}

Collider2DShape PolygonCollider2D::Shape() const {
    Collider2DShape shape;
    shape.kind = Collider2DShape::Kind::Polygon;
    shape.offset = Offset();
    // Borrowed: the shape must not outlive this collider.
    shape.points = &m_points;
    return shape;
}

} // namespace Tallowmere::Engine
