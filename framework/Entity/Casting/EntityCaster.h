#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class Entity;
struct EntityData;

// The companion of an entity that casts skills; hits it causes name it as their caster. One per casting
// entity, found by the entity at creation.
class EntityCaster : public Engine::Component {
public:
    // The entity on the same object, found at creation.
    Engine::Ref<EntityNamespace::Entity> Entity;

    // The entity's data; throws MissingReferenceError without an entity.
    EntityNamespace::EntityData& EntityData() const;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<EntityCaster>& t);

protected:
    EntityCaster() = default;
};

} // namespace Tallowmere::EntityNamespace
