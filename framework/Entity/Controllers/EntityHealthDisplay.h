#pragma once
// A health bar bound to one entity's hittable: on each health change of a hit it fills the image with
// health / HealthMax and writes "75 / 100" (prefix, health, divisor, max, suffix) into the text; either
// may be absent. It shows nothing until the first hit changes health. Assigning TargetEntityHittable
// binds it to another hittable (the elite of a wave, the player after a restart).

#include "framework/Entity/Hits/HitProperties.h"
#include "framework/Entity/Hits/HittableEventArgs.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class UIImage;
class UIText;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

class Entity;
class EntityHittable;

class EntityHealthDisplay : public Engine::Component {
public:
    Engine::Ref<EntityHittable> _targetEntityHittableInitial;
    Engine::Ref<Engine::UIImage> _healthFillImage;
    Engine::Ref<Engine::UIText> _healthText;
    std::string _healthPrefix;
    std::string _healthMaxHealthDivisor = " / ";
    std::string _maxHealthSuffix;

    EntityHittable* TargetEntityHittable() const { return _targetEntityHittable.Get(); }
    void SetTargetEntityHittable(EntityHittable* hittable);

    std::string GetHealthText(const std::string& health, const std::string& maxHealth) const;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<EntityHealthDisplay>& t);

private:
    void OnHealthChanged(HitProperties& hit, HittableEventArgs* args);

    Engine::Ref<EntityHittable> _targetEntityHittable;
    Engine::Ref<Entity> _targetEntity;
};

} // namespace Tallowmere::EntityNamespace
