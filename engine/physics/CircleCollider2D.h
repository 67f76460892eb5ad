#pragma once
// A circle collider. Under a non-uniform scale the larger of the x and y scales sets the radius.

#include "engine/physics/Collider2D.h"

namespace Tallowmere::Engine {

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    Collider2DShape Shape() const override;

private:
    float m_radius = 0.5f;
};

} // namespace Tallowmere::Engine
