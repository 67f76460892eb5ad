#include "engine/physics/MeshCollider.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
    t.Property("points", &MeshCollider::Points, &MeshCollider::SetPoints);
}

void MeshCollider::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::ConvexMesh;
    shape.center = Center();
    // Borrowed, not copied: the pointer is good only while this collider lives.
    shape.points = &m_points;
    return shape;
}

} // namespace Tallowmere::Engine
