#pragma once
// Bullet's discrete dynamics world, with its predictive (continuous) contacts readable: they are
// guesses about the coming step, not contacts, and the contact scan skips them. Backend only.

#include <btBulletDynamicsCommon.h>

namespace Tallowmere::Engine::PhysicsDetail {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    const btAlignedObjectArray<btPersistentManifold*>& PredictiveManifolds() const {
        return m_predictiveManifolds;
    }
};

} // namespace Tallowmere::Engine::PhysicsDetail
