#include "framework/Entity/Hits/DefaultHittable.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/Hits/Hitter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace Tallowmere::EntityNamespace {

void DefaultHittable::Reflect(Engine::TypeBuilder<DefaultHittable>& t) {
    t.Field("_collider", &DefaultHittable::_collider);
    t.Field("_collider2d", &DefaultHittable::_collider2d);
    t.Method("CheckHitter", &DefaultHittable::CheckHitter);
    t.Method("CheckHitterOnExit", &DefaultHittable::CheckHitterOnExit);
}

void DefaultHittable::CheckHitter(Hitter* hitter) {
    float result = 0.0f;
    if (hitter && _entity && _entity->EntityHittable &&
        Overlaps(_entity->EntityData.Faction, hitter->Properties.TargetFaction)) {
        HittableEventArgs args;
        result = OnHit(hitter->Properties, &args);
    }
    Engine::Log::Info("Damage taken: " + Engine::Text::ToText(result) + " by " + gameObject()->Name(), this);
}

void DefaultHittable::CheckHitterOnExit(Hitter* hitter) {
    if (!hitter || !_entity || !_entity->EntityHittable ||
        !Overlaps(_entity->EntityData.Faction, hitter->Properties.TargetFaction))
        return;
    HittableEventArgs args;
    OnHitterExit(hitter->Properties, &args);
}

} // namespace Tallowmere::EntityNamespace
