#pragma once
// The walkability check of IWalkable on the 2D physics: a position is walkable when a ray from this
// object towards it, _collisionDistance long, hits nothing on _groundMask (a wall, a pit's edge).
// MovementPermission is set at the first frame; the check does not read it.

#include "framework/Entity/Controllers/IWalkable.h"

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class PositionCheckForWalk : public Engine::Component, public IWalkable {
public:
    Engine::LayerMask _groundMask;
    float _collisionDistance = 0.4f;

    bool MovementPermission() const override { return m_movementPermission; }
    void SetMovementPermission(bool value) override { m_movementPermission = value; }
    // Casts from this object's (x, y) along `pos` (taken as a direction).
    bool CanWalkOntoPosition(Engine::Vector2 pos) override;

    void Start() override;

    static void Reflect(Engine::TypeBuilder<PositionCheckForWalk>& t);

private:
    bool m_movementPermission = false;
};

} // namespace Tallowmere::EntityNamespace
