#include "engine/physics/CapsuleCollider.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

#include <cmath>
#include <string>

namespace Tallowmere::Engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    t.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    t.Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // A refused axis leaves the previous one in force and does not call ShapeChanged.
    if (axis < 0 || axis > 2) {
        Log::Warning("A capsule's direction is 0 (x), 1 (y) or 2 (z), not " + std::to_string(axis), this);
        return;
    }
    m_direction = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = Center();
    shape.radius = m_radius;
    shape.height = m_height;
    shape.direction = m_direction;
    return shape;
}

} // namespace Tallowmere::Engine
