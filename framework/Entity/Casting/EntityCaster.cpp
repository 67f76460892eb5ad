#include "framework/Entity/Casting/EntityCaster.h"

#include "framework/Entity/Entity.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void EntityCaster::Reflect(Engine::TypeBuilder<EntityCaster>& t) {
    t.Abstract();
}

EntityData& EntityCaster::EntityData() const {
    return Entity->EntityData;
}

void EntityCaster::Awake() {
    Entity = GetComponent<EntityNamespace::Entity>();
}

} // namespace Tallowmere::EntityNamespace
