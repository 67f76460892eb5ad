#pragma once
// Heals its entity by a fixed amount every period: the period and the amount are modifiable numbers
// evaluated against the entity's modifier handler every frame (a regeneration buff takes effect at once),
// and each heal goes through the hittable's hit pipeline with the authored heal record (_healProp, whose
// CCType must hold Heal), so it raises the heal and health events like any heal and stops at HealthMax.
// A long frame catches up with several heals. A period that is not positive heals nothing (instead of
// looping for ever).

#include "framework/Entity/Hits/HitProperties.h"
#include "framework/ModifierSystem/ModifiableNumber.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class Entity;

class EntityHealthRegenerator : public Engine::Component {
public:
    ModifierSystem::ModifiableNumber _healthRegenerationDuration;
    ModifierSystem::ModifiableNumber _healthRegenerationMagnitude;
    HitProperties _healProp;

    float RegenTimer() const { return _regenTimer; }

    void Start() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<EntityHealthRegenerator>& t);

private:
    Engine::Ref<EntityNamespace::Entity> _entity;
    float _regenTimer = 0.0f;
    float _regenTime = 0.0f;
    bool m_warnedPeriod = false;
};

} // namespace Tallowmere::EntityNamespace
