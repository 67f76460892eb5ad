#pragma once
// A sphere collider. Under a non-uniform scale the largest axis scale sets the radius.

#include "engine/physics/Collider.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class SphereCollider final : public Collider {
public:
    float Radius() const { return m_radius; }
    // Negative values count as positive.
    void SetRadius(float radius);

    ColliderShape Shape() const override;

    static void Reflect(TypeBuilder<SphereCollider>& t);

private:
    float m_radius = 0.5f;
};

} // namespace Tallowmere::Engine
