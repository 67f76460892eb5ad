#include "framework/Entity/EntityData.h"

#include "framework/Entity/FlagsCodec.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void EntityData::Reflect(Engine::TypeBuilder<EntityData>& t) {
    t.Field("OnHealthChanged", &EntityData::OnHealthChanged);
    t.Field("Faction", &EntityData::Faction);
    t.Field("_health", &EntityData::_health);
    t.Field("HealthMax", &EntityData::HealthMax);
    t.Field("DamageBase", &EntityData::DamageBase);
    t.Field("MovementSpeedBase", &EntityData::MovementSpeedBase);
}

} // namespace Tallowmere::EntityNamespace
