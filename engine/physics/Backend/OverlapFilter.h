#pragma once
// Decides which pairs of Bullet objects the broad phase keeps: the layer collision matrix, never two
// parts of one body, triggers only when a body is involved, contacts only when a dynamic body is.
// Backend only.

#include "engine/physics/Backend/PhysicsState.h"

#include <btBulletDynamicsCommon.h>

namespace Tallowmere::Engine::PhysicsDetail {

class OverlapFilter final : public btOverlapFilterCallback {
public:
    static bool Collides(const ActorInfo* a, const ActorInfo* b) {
        if (!a || !b) return false;
        if (a->body && a->body == b->body) return false;
        if ((a->layerBits & b->collideMask) == 0) return false;
        if (a->trigger || b->trigger) return a->body || b->body;
        return a->dynamic || b->dynamic;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        return Collides(static_cast<const ActorInfo*>(o0->getUserPointer()),
                        static_cast<const ActorInfo*>(o1->getUserPointer()));
    }
};

} // namespace Tallowmere::Engine::PhysicsDetail
