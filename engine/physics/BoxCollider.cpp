/*
 * Keeps a non-negative box size, calls ShapeChanged once it is stored, and packs size and centre
 * into a ColliderShape.
 */
#include "engine/physics/BoxCollider.h"

namespace Tallowmere::Engine {

void BoxCollider::SetSize(const Vector3& size) {
    m_size = glm::abs(size);
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = Center();
    shape.size = m_size;
    return shape;
}

} // namespace Tallowmere::Engine
