#include "samples/arena/ArenaPickup.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/Entity/Hits/HitProperties.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Tallowmere::Samples {

void ArenaPickup::Reflect(Engine::TypeBuilder<ArenaPickup>& t) {
    t.Field("healAmount", &ArenaPickup::healAmount);
    t.Field("lifetime", &ArenaPickup::lifetime);
}

void ArenaPickup::Start() {
    // The loot's root is the object the dropper turned; the pickup may sit on a child of it.
    Engine::GameObject* root = transform()->Parent() ? transform()->Parent()->gameObject() : gameObject();
    if (lifetime > 0.0f) Engine::Object::Destroy(root, lifetime);
}

void ArenaPickup::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (m_taken || !other) return;
    auto* entity = other->GetComponentInParent<EntityNamespace::Entity>();
    if (!entity || !EntityNamespace::Overlaps(entity->EntityData.Faction, EntityNamespace::FactionEnum::Ally))
        return;
    if (!entity->EntityHittable || entity->EntityData.Health() < 0.0f) return;
    m_taken = true;
    EntityNamespace::HitProperties heal;
    heal.CCType = EntityNamespace::HitCCTypes::Heal;
    heal.HealAmount = healAmount;
    entity->EntityHittable->OnHit(heal, nullptr);
    Engine::GameObject* root = transform()->Parent() ? transform()->Parent()->gameObject() : gameObject();
    Engine::Object::Destroy(root);
}

} // namespace Tallowmere::Samples
