#pragma once
// Damage numbers: each time the watched hittable takes damage, a popup from the template rises at this
// component's position (under the popup container) showing the damage given by that hit.

#include "framework/Core/Effects/Popup.h"
#include "framework/Entity/Hits/HitProperties.h"
#include "framework/Entity/Hits/HittableEventArgs.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class EntityHittable;

class DamageNumbersPopupEffect : public Engine::Component {
public:
    Engine::Ref<EntityHittable> _hittable;
    Engine::TemplateRef<Core::Popup> _popupTemplate;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<DamageNumbersPopupEffect>& t);

private:
    void OnDamageTaken(HitProperties& hit, HittableEventArgs* args);
    Engine::Ref<EntityHittable> m_listened;
};

} // namespace Tallowmere::EntityNamespace
