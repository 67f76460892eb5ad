#pragma once
// A circle collider. Under a non-uniform scale the larger of the x and y scales sets the radius.

#include "engine/physics/Collider2D.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    Collider2DShape Shape() const override;

    static void Reflect(TypeBuilder<CircleCollider2D>& t);

private:
    float m_radius = 0.5f;
};

} // namespace Tallowmere::Engine
