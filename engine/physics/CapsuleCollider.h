#pragma once
// A capsule collider: a cylinder with half-sphere ends along one local axis. The height runs from end to
// end; a height below twice the radius gives a sphere.

#include "engine/physics/Collider.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    // The axis: 0 is x, 1 is y (the default), 2 is z. Other values are refused with a warning.
    int Direction() const { return m_direction; }
    void SetDirection(int axis);

    ColliderShape Shape() const override;

    static void Reflect(TypeBuilder<CapsuleCollider>& t);

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace Tallowmere::Engine
