#include "framework/Entity/Controllers/DamageNumbersPopupEffect.h"

#include "framework/Entity/Hits/EntityHittable.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"

namespace Tallowmere::EntityNamespace {

void DamageNumbersPopupEffect::Reflect(Engine::TypeBuilder<DamageNumbersPopupEffect>& t) {
    t.Field("_hittable", &DamageNumbersPopupEffect::_hittable);
    t.Field("_popupTemplate", &DamageNumbersPopupEffect::_popupTemplate);
}

void DamageNumbersPopupEffect::Start() {
    m_listened = _hittable;
    if (m_listened) m_listened->OnDamageTaken.Add(this, &DamageNumbersPopupEffect::OnDamageTaken);
}

void DamageNumbersPopupEffect::OnDestroy() {
    if (m_listened) m_listened->OnDamageTaken.Remove(this, &DamageNumbersPopupEffect::OnDamageTaken);
}

void DamageNumbersPopupEffect::OnDamageTaken(HitProperties& hit, HittableEventArgs* args) {
    (void)args;
    Core::Popup::Create(_popupTemplate, transform()->Position(),
                        Core::PopupDep{Engine::Text::ToText(hit.DamageGiven), Core::PopupType::Damage});
}

} // namespace Tallowmere::EntityNamespace
