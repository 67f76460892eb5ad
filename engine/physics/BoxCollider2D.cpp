/*
 * Keeps a non-negative rectangle size, calls ShapeChanged once it is stored, and packs size and
 * offset into a Collider2DShape.
 */
#include "engine/physics/BoxCollider2D.h"

namespace Tallowmere::Engine {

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
