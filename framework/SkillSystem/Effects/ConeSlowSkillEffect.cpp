#include "framework/SkillSystem/Effects/ConeSlowSkillEffect.h"

#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <typeinfo>

namespace Tallowmere::EntityNamespace {

void ConeSlowSkillEffect::Reflect(Engine::TypeBuilder<ConeSlowSkillEffect>& t) {
    t.Field("_statusEffect", &ConeSlowSkillEffect::_statusEffect);
}

bool ConeSlowSkillEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    Engine::Log::Warning("casted slow cone", this);
    std::vector<Entity*> inside;
    BuildCone(caster, payload, inside);
    float total = 0.0f;
    for (Entity* target : inside) {
        EntityHittable* hittable = EffectTargets::LivingHittable(target);
        if (!hittable) continue;
        HitProperties hit(caster, _cCType, _damage, _healAmount, _statusEffect.get(), _faction, {0.0f, 0.0f},
                          false);
        std::string statusName = "null";
        if (hit.StatusEffect) {
            const EntityNamespace::StatusEffect& status = *hit.StatusEffect;
            statusName = Engine::ShortTypeName(typeid(status));
        }
        Engine::Log::Warning("Hit the enemy with statsuf effect: " + statusName, this);
        total += hittable->OnHit(hit, nullptr);
    }
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    Engine::Log::Info(EffectTargets::TotalDamageText(total, *this), this);
    return true;
}

} // namespace Tallowmere::EntityNamespace
