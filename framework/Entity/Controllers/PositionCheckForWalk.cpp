#include "framework/Entity/Controllers/PositionCheckForWalk.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace Tallowmere::EntityNamespace {

void PositionCheckForWalk::Reflect(Engine::TypeBuilder<PositionCheckForWalk>& t) {
    t.Field("_groundMask", &PositionCheckForWalk::_groundMask);
    t.Field("_collisionDistance", &PositionCheckForWalk::_collisionDistance);
}

void PositionCheckForWalk::Start() {
    m_movementPermission = true;
}

bool PositionCheckForWalk::CanWalkOntoPosition(Engine::Vector2 pos) {
    const Engine::Vector3 own = transform()->Position();
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast({own.x, own.y}, pos, _collisionDistance, _groundMask);
    return !hit;
}

} // namespace Tallowmere::EntityNamespace
