#include "engine/physics/CircleCollider2D.h"

#include "engine/content/TypeBuilder.h"

#include <cmath>

namespace Tallowmere::Engine {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

void CircleCollider2D::SetRadius(float radius) {
    // The sign is dropped, so -2 is stored as 2.
    m_radius = std::abs(radius);
    ShapeChanged();
}

Collider2DShape CircleCollider2D::Shape() const {
    Collider2DShape shape;
    shape.kind = Collider2DShape::Kind::Circle;
    shape.offset = Offset();
    shape.radius = m_radius;
    return shape;
}

} // namespace Tallowmere::Engine
