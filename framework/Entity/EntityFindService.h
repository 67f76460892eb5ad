#pragma once

#include "framework/Entity/FactionEnum.h"

#include "engine/core/MathTypes.h"

#include <span>
#include <vector>

namespace Tallowmere::Core {
class Shape;
}

namespace Tallowmere::EntityNamespace {

class Entity;
class EntityCaster;

// Searches over the registered entities (EntityManager::I) by planar distance and by shape. Distances
// are squared planar distances; ties go to the entity registered first. A faction that is one of the
// registry's keys searches that list (None: everyone; All: the entities of exactly All); any other
// combination searches every entity that has one of its bits (Ally | Enemy: the allies and the enemies).
// Without a registry nothing is found. The searches allocate nothing, except the forms that return a
// new list.
//
//     Entity* prey = EntityFindService::GetClosestEntity(me->EntityFW2DPosition(), FactionEnum::Enemy);
class EntityFindService {
public:
    using FactionEnum = EntityNamespace::FactionEnum;

    // The entity of `faction` closest to `position`, or null when there is none.
    static Entity* GetClosestEntity(Engine::Vector2 position, FactionEnum faction);
    // The entity of `entities` closest to the caster's entity, or null for an empty list or a caster
    // without an entity.
    static Entity* GetClosestEntity(const EntityCaster* caster, std::span<Entity* const> entities);
    // The entities of `faction` whose planar positions lie inside the shape, in registration order.
    static std::vector<Entity*> GetEntitiesInsideShape(const Core::Shape& shape, FactionEnum faction);
    // The same into the caller's list (cleared first).
    static void GetEntitiesInsideShape(const Core::Shape& shape, FactionEnum faction,
                                       std::vector<Entity*>& out);
    static int GetNumberOfEntities(FactionEnum faction);
    static bool GetIfAnyEntity(FactionEnum faction) { return GetNumberOfEntities(faction) != 0; }
};

} // namespace Tallowmere::EntityNamespace
