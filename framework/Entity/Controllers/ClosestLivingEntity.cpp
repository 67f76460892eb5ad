#include "framework/Entity/Controllers/ClosestLivingEntity.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityFindService.h"
#include "framework/Entity/EntityManager.h"

#include "engine/core/VectorMath.h"

#include <limits>

namespace Tallowmere::EntityNamespace {

Entity* ClosestLivingEntity(Engine::Vector2 position, FactionEnum faction) {
    Entity* closest = EntityFindService::GetClosestEntity(position, faction);
    // The common case: the closest is alive, and the search allocates nothing.
    if (!closest || closest->EntityData.Health() >= 0.0f) return closest;
    EntityManager* registry = EntityManager::I.Get();
    if (!registry || EntityManager::KeyIndex(faction) < 0) return nullptr;
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Entity* entity : registry->GetFilteredEntities(faction)) {
        if (!entity || entity->EntityData.Health() < 0.0f) continue;
        const float d = Engine::Vec::SqrMagnitude(entity->EntityFW2DPosition() - position);
        if (d < bestDistance) {
            bestDistance = d;
            best = entity;
        }
    }
    return best;
}

} // namespace Tallowmere::EntityNamespace
