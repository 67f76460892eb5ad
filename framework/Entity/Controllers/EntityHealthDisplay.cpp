#include "framework/Entity/Controllers/EntityHealthDisplay.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/Hits/EntityHittable.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::EntityNamespace {

void EntityHealthDisplay::Reflect(Engine::TypeBuilder<EntityHealthDisplay>& t) {
    t.Field("_targetEntityHittableInitial", &EntityHealthDisplay::_targetEntityHittableInitial);
    t.Field("_healthFillImage", &EntityHealthDisplay::_healthFillImage);
    t.Field("_healthText", &EntityHealthDisplay::_healthText);
    t.Field("_healthPrefix", &EntityHealthDisplay::_healthPrefix);
    t.Field("_healthMaxHealthDivisor", &EntityHealthDisplay::_healthMaxHealthDivisor);
    t.Field("_maxHealthSuffix", &EntityHealthDisplay::_maxHealthSuffix);
}

void EntityHealthDisplay::SetTargetEntityHittable(EntityHittable* hittable) {
    if (_targetEntityHittable)
        _targetEntityHittable->OnHealthChanged.Remove(this, &EntityHealthDisplay::OnHealthChanged);
    _targetEntityHittable = hittable;
    _targetEntity = hittable ? hittable->GetComponent<Entity>() : nullptr;
    if (hittable) hittable->OnHealthChanged.Add(this, &EntityHealthDisplay::OnHealthChanged);
}

std::string EntityHealthDisplay::GetHealthText(const std::string& health,
                                               const std::string& maxHealth) const {
    return _healthPrefix + health + _healthMaxHealthDivisor + maxHealth + _maxHealthSuffix;
}

void EntityHealthDisplay::Start() {
    if (_targetEntityHittableInitial) SetTargetEntityHittable(_targetEntityHittableInitial.Get());
}

void EntityHealthDisplay::OnDestroy() {
    if (_targetEntityHittable)
        _targetEntityHittable->OnHealthChanged.Remove(this, &EntityHealthDisplay::OnHealthChanged);
}

void EntityHealthDisplay::OnHealthChanged(HitProperties& hit, HittableEventArgs* args) {
    (void)hit;
    (void)args;
    if (!_targetEntity) return;
    const EntityData& data = _targetEntity->EntityData;
    if (_healthFillImage) _healthFillImage->SetFillAmount(data.HealthRatio());
    if (_healthText)
        _healthText->text =
            GetHealthText(Engine::Text::ToText(data.Health()), Engine::Text::ToText(data.HealthMax));
}

} // namespace Tallowmere::EntityNamespace
