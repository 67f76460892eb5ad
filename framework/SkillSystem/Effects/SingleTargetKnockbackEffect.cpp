#include "framework/SkillSystem/Effects/SingleTargetKnockbackEffect.h"

#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::EntityNamespace {

void SingleTargetKnockbackEffect::Reflect(Engine::TypeBuilder<SingleTargetKnockbackEffect>& t) {
    t.Field("_knockbackEffect", &SingleTargetKnockbackEffect::_knockbackEffect);
    t.Field("_faction", &SingleTargetKnockbackEffect::_faction);
    t.Field("_cCType", &SingleTargetKnockbackEffect::_cCType);
    t.Field("_directionType", &SingleTargetKnockbackEffect::_directionType);
}

bool SingleTargetKnockbackEffect::EvaluateEffect(EntityCaster* caster,
                                                 const InternalSkillTargetPayload& payload) {
    if (!_knockbackEffect) return false;
    Entity* target = payload.Target.Get();
    EntityHittable* hittable = EffectTargets::LivingHittable(target);
    if (!hittable) return false;
    auto copy = _knockbackEffect->DeepCopy();
    auto* knockback = static_cast<KnockbackStatusEffect*>(copy.get());
    const Engine::Vector2 dir = DirectionService::GetDirection(
        _directionType, EffectTargets::CasterEntity(caster), target, Engine::Vector2(0.0f));
    knockback->KnockbackDir = dir;
    if (Engine::Vec::SqrMagnitude(dir) == 0.0f) Engine::Log::Error("Knockback with no direction", this);
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    HitProperties hit(caster, _cCType, 0.0f, 0.0f, nullptr, _faction, {0.0f, 0.0f}, false);
    hit.StatusEffect = std::move(copy);
    hittable->OnHit(hit, nullptr);
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    return true;
}

} // namespace Tallowmere::EntityNamespace
