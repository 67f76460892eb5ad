#include "engine/physics/BoxCollider2D.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

void BoxCollider2D::SetSize(const Vector2& size) {
    m_size = glm::abs(size);
    ShapeChanged();
}

Collider2DShape BoxCollider2D::Shape() const {
    Collider2DShape shape;
    shape.kind = Collider2DShape::Kind::Box;
    shape.offset = Offset();
    shape.size = m_size;
    return shape;
}

} // namespace Tallowmere::Engine
