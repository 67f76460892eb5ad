#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

// A companion of an entity that reacts when a projectile of the entity collides; derive from it for the
// reaction. Found by the entity at creation.
class EntityAffector : public Engine::Component {
public:
    virtual void OnProjectileCollisionEnter() {}

    static void Reflect(Engine::TypeBuilder<EntityAffector>& t);

protected:
    EntityAffector() = default;
};

} // namespace Tallowmere::EntityNamespace
