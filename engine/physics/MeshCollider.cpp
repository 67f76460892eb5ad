/*
 * Holds the points of a convex collider and describes them to the physics world.
 */
#include "engine/physics/MeshCollider.h"

namespace Tallowmere::Engine {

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
