#include "framework/SkillSystem/Effects/MinigunDamageEffect.h"

#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::EntityNamespace {

void MinigunDamageEffect::Reflect(Engine::TypeBuilder<MinigunDamageEffect>& t) {
    t.Field("_damage", &MinigunDamageEffect::_damage);
    t.Field("_range", &MinigunDamageEffect::_range);
    t.Field("_faction", &MinigunDamageEffect::_faction);
    t.Field("_cCType", &MinigunDamageEffect::_cCType);
}

bool MinigunDamageEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    Entity* self = EffectTargets::CasterEntity(caster);
    Entity* target = payload.Target.Get();
    EntityHittable* hittable = EffectTargets::LivingHittable(target);
    if (!self || !hittable) return false;
    const Engine::Vector2 diff = target->EntityFW2DPosition() - self->EntityFW2DPosition();
    if (Engine::Vec::SqrMagnitude(diff) >= _range * _range) return false;
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    HitProperties hit(caster, _cCType, _damage, 0.0f, nullptr, _faction, diff, false);
    const float result = hittable->OnHit(hit, nullptr);
    Engine::Log::Info("Damage dealt by gun: " + Engine::Text::ToText(result), this);
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    return true;
}

} // namespace Tallowmere::EntityNamespace
