#include "engine/physics/SphereCollider.h"

#include "engine/content/TypeBuilder.h"

#include <cmath>

namespace Tallowmere::Engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = std::abs(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = Center();
    shape.radius = m_radius;
    return shape;
}

} // namespace Tallowmere::Engine
