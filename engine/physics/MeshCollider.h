#pragma once
// A convex collider around a set of points in the object's local space (the convex hull of the points;
// a concave outline is filled in). Suited to models that boxes and capsules fit badly.

#include "engine/physics/Collider.h"

#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class MeshCollider final : public Collider {
public:
    const std::vector<Vector3>& Points() const { return m_points; }
    // At least four points that do not lie in one plane make a solid; fewer give a degenerate hull
    // that still collides but reports a warning.
    void SetPoints(std::vector<Vector3> points);

    ColliderShape Shape() const override;

    static void Reflect(TypeBuilder<MeshCollider>& t);

private:
    std::vector<Vector3> m_points;
};

} // namespace Tallowmere::Engine
