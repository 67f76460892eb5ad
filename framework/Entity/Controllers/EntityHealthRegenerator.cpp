#include "framework/Entity/Controllers/EntityHealthRegenerator.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tallowmere::EntityNamespace {

void EntityHealthRegenerator::Reflect(Engine::TypeBuilder<EntityHealthRegenerator>& t) {
    t.Field("_healthRegenerationDuration", &EntityHealthRegenerator::_healthRegenerationDuration);
    t.Field("_healthRegenerationMagnitude", &EntityHealthRegenerator::_healthRegenerationMagnitude);
    t.Field("_healProp", &EntityHealthRegenerator::_healProp);
}

void EntityHealthRegenerator::Start() {
    _entity = GetComponent<EntityNamespace::Entity>();
    _regenTimer = 0.0f;
}

void EntityHealthRegenerator::Update() {
    if (!_entity) return;
    _regenTimer += Engine::Time::DeltaTime();
    _regenTime = _healthRegenerationDuration.Get(_entity->ModifierHandler);
    _healProp.HealAmount = _healthRegenerationMagnitude.Get(_entity->ModifierHandler);
    if (_regenTime <= 0.0f) {
        // A period of zero would heal without end in one frame.
        if (!m_warnedPeriod)
            Engine::Log::Warning("The regeneration period of " + gameObject()->Name() +
                                     " is not positive: no regeneration",
                                 this);
        m_warnedPeriod = true;
        return;
    }
    m_warnedPeriod = false;
    EntityHittable* hittable = _entity->EntityHittable.Get();
    while (_regenTimer >= _regenTime) {
        _regenTimer -= _regenTime;
        if (hittable) hittable->OnHit(_healProp, nullptr);
    }
}

} // namespace Tallowmere::EntityNamespace
