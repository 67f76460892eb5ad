#include "framework/Entity/EntityFindService.h"

#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Core/Shapes/Shape.h"
#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityManager.h"

#include "engine/core/Transform.h"

#include <limits>

namespace Tallowmere::EntityNamespace {

namespace {

using Plane = Core::DimensionConverter::Plane;

// DimensionConverter::ConvertToFW2D for a plane known at compile time, so that the search loops do not
// ask which plane it is for every entity.
template <Plane P>
Engine::Vector2 Flatten(const Engine::Vector3& v) {
    if constexpr (P == Plane::XY) {
        return {v.x, v.y};
    } else if constexpr (P == Plane::XZ) {
        return {v.x, v.z};
    } else {
        return {v.y, v.z};
    }
}

float SqrDistance(Engine::Vector2 a, Engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The index of the closest transform; only a strictly smaller distance replaces the best, so ties keep
// the earliest.
template <Plane P>
int ClosestIndex(std::span<Engine::Transform* const> transforms, Engine::Vector2 position) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    const size_t n = transforms.size();
    for (size_t i = 0; i < n; ++i) {
        const float d = SqrDistance(Flatten<P>(transforms[i]->Position()), position);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int ClosestIndex(std::span<Engine::Transform* const> transforms, Engine::Vector2 position) {
    switch (Core::DimensionConverter::PLANE) {
    case Plane::XZ:
        return ClosestIndex<Plane::XZ>(transforms, position);
    case Plane::YZ:
        return ClosestIndex<Plane::YZ>(transforms, position);
    case Plane::XY:
        break;
    }
    return ClosestIndex<Plane::XY>(transforms, position);
}

// The faction bits a combination that is not a registry key stands for.
FactionEnum Bits(FactionEnum faction) {
    return faction & FactionEnum::All;
}

// Lists reused by the shape search, so that it allocates nothing once they have grown.
struct Scratch {
    std::vector<Entity*> entities;
    std::vector<Engine::Vector2> positions;
    std::vector<Engine::Vector2> inside;
    std::vector<int> indices;
};
Scratch& ShapeScratch() {
    static Scratch scratch;
    return scratch;
}

} // namespace

Entity* EntityFindService::GetClosestEntity(Engine::Vector2 position, FactionEnum faction) {
    const EntityManager* registry = EntityManager::I.Get();
    if (!registry) return nullptr;
    const int key = EntityManager::KeyIndex(faction);
    if (key >= 0) {
        const int best = ClosestIndex(registry->TransformsAt(key), position);
        return best < 0 ? nullptr : registry->EntitiesAt(key)[best];
    }
    // Every entity is in the None list, in registration order: those with one of the bits are the union
    // of the bits' lists, each once.
    const int everyone = EntityManager::KeyIndex(FactionEnum::None);
    std::span<Entity* const> entities = registry->EntitiesAt(everyone);
    std::span<Engine::Transform* const> transforms = registry->TransformsAt(everyone);
    const FactionEnum bits = Bits(faction);
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < entities.size(); ++i) {
        if (!Overlaps(entities[i]->RegisteredFaction(), bits)) continue;
        const float d =
            SqrDistance(Core::DimensionConverter::ConvertToFW2D(transforms[i]->Position()), position);
        if (d < bestDistance) {
            bestDistance = d;
            best = entities[i];
        }
    }
    return best;
}

Entity* EntityFindService::GetClosestEntity(const EntityCaster* caster, std::span<Entity* const> entities) {
    if (!caster || !caster->Entity || entities.empty()) return nullptr;
    const Engine::Vector2 origin = caster->Entity->EntityFW2DPosition();
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Entity* entity : entities) {
        if (!entity) continue;
        const float d = SqrDistance(entity->EntityFW2DPosition(), origin);
        if (d < bestDistance) {
            bestDistance = d;
            best = entity;
        }
    }
    return best;
}

std::vector<Entity*> EntityFindService::GetEntitiesInsideShape(const Core::Shape& shape,
                                                               FactionEnum faction) {
    std::vector<Entity*> found;
    GetEntitiesInsideShape(shape, faction, found);
    return found;
}

void EntityFindService::GetEntitiesInsideShape(const Core::Shape& shape, FactionEnum faction,
                                               std::vector<Entity*>& out) {
    out.clear();
    const EntityManager* registry = EntityManager::I.Get();
    if (!registry) return;
    Scratch& s = ShapeScratch();
    s.entities.clear();
    s.positions.clear();
    const int key = EntityManager::KeyIndex(faction);
    const int list = key >= 0 ? key : EntityManager::KeyIndex(FactionEnum::None);
    std::span<Entity* const> entities = registry->EntitiesAt(list);
    std::span<Engine::Transform* const> transforms = registry->TransformsAt(list);
    const FactionEnum bits = Bits(faction);
    for (size_t i = 0; i < entities.size(); ++i) {
        if (key < 0 && !Overlaps(entities[i]->RegisteredFaction(), bits)) continue;
        s.entities.push_back(entities[i]);
        s.positions.push_back(Core::DimensionConverter::ConvertToFW2D(transforms[i]->Position()));
    }
    shape.PointsInArea(s.positions, s.inside, s.indices);
    for (int index : s.indices)
        out.push_back(s.entities[static_cast<size_t>(index)]);
}

int EntityFindService::GetNumberOfEntities(FactionEnum faction) {
    const EntityManager* registry = EntityManager::I.Get();
    if (!registry) return 0;
    const int key = EntityManager::KeyIndex(faction);
    if (key >= 0) return static_cast<int>(registry->EntitiesAt(key).size());
    const FactionEnum bits = Bits(faction);
    int count = 0;
    for (Entity* entity : registry->EntitiesAt(EntityManager::KeyIndex(FactionEnum::None)))
        if (Overlaps(entity->RegisteredFaction(), bits)) ++count;
    return count;
}

} // namespace Tallowmere::EntityNamespace
