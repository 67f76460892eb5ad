#include "framework/SkillSystem/Effects/GenerateParticleOnHit.h"

#include "framework/Core/Effects/PopupContainer.h"
#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Entity/Hits/EntityHittable.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::EntityNamespace {

void GenerateParticleOnHit::Reflect(Engine::TypeBuilder<GenerateParticleOnHit>& t) {
    t.Field("_entityHittable", &GenerateParticleOnHit::_entityHittable);
    t.Field("_fxObject", &GenerateParticleOnHit::_fxObject);
    t.Field("_randomlyRotateFx", &GenerateParticleOnHit::_randomlyRotateFx);
    t.Field("_rotateFx", &GenerateParticleOnHit::_rotateFx);
    t.Field("_fxSticksToThis", &GenerateParticleOnHit::_fxSticksToThis);
    t.Field("_rotationOffset", &GenerateParticleOnHit::_rotationOffset);
}

void GenerateParticleOnHit::Start() {
    if (!_fxObject || !_entityHittable) return;
    m_listened = _entityHittable;
    m_listened->OnDamageTaken.Add(this, &GenerateParticleOnHit::OnDamageTaken);
}

void GenerateParticleOnHit::OnDestroy() {
    if (m_listened) m_listened->OnDamageTaken.Remove(this, &GenerateParticleOnHit::OnDamageTaken);
}

void GenerateParticleOnHit::OnDamageTaken(HitProperties& hit, HittableEventArgs* args) {
    (void)args;
    Engine::GameObject* fx = Engine::Instantiate(
        _fxObject,
        Engine::InstantiateOptions().Parent(Core::PopupContainer::I.Get()).At(transform()->Position()));
    if (!fx) return;
    float angle = 0.0f;
    if (_randomlyRotateFx)
        angle = Engine::Random::Range(0.0f, 360.0f);
    else if (_rotateFx)
        angle = _rotationOffset +
                Engine::Vec::SignedAngle(Engine::Vector2(1.0f, 0.0f), {hit.Direction.x, hit.Direction.y});
    if (_fxSticksToThis) fx->transform()->SetParent(transform(), true);
    fx->transform()->Rotate(Core::DimensionConverter::NormalVector(), angle, Engine::Space::Self);
}

} // namespace Tallowmere::EntityNamespace
