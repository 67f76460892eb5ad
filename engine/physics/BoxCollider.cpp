#include "engine/physics/BoxCollider.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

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
