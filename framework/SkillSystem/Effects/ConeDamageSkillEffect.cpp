#include "framework/SkillSystem/Effects/ConeDamageSkillEffect.h"

#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Core/Shapes/RadialCone.h"
#include "framework/Entity/EntityFindService.h"
#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::EntityNamespace {

void ConeDamageSkillEffect::Reflect(Engine::TypeBuilder<ConeDamageSkillEffect>& t) {
    t.Field("_template", &ConeDamageSkillEffect::_template);
    t.Field("_range", &ConeDamageSkillEffect::_range);
    t.Field("_coneAngle", &ConeDamageSkillEffect::_coneAngle);
    t.Field("_faction", &ConeDamageSkillEffect::_faction);
    t.Field("_damage", &ConeDamageSkillEffect::_damage);
    t.Field("_healAmount", &ConeDamageSkillEffect::_healAmount);
    t.Field("_cCType", &ConeDamageSkillEffect::_cCType);
}

void ConeDamageSkillEffect::BuildCone(EntityCaster* caster, const InternalSkillTargetPayload& payload,
                                      std::vector<Entity*>& inside) {
    Entity* self = EffectTargets::CasterEntity(caster);
    const Engine::Vector2 origin = self ? self->EntityFW2DPosition() : Engine::Vector2(0.0f);
    Engine::Vector2 dir = Core::DimensionConverter::ConvertToFW2D(payload.TargetWorldPos) - origin;
    const float length = Engine::Vec::Magnitude(dir);
    dir = length > 0.00001f ? dir / length : Engine::Vector2(0.0f);
    const float angle = Engine::Vec::SignedAngle(Engine::Vector2(1.0f, 0.0f), dir);
    Core::Cone cone(origin, angle, _range, _coneAngle);
    inside = EntityFindService::GetEntitiesInsideShape(cone, _faction);

    if (_template) {
        const Engine::Quaternion rotation =
            Engine::Quat::AngleAxis(angle, Core::DimensionConverter::NormalVector());
        Engine::GameObject* visual = Engine::Instantiate(
            _template, Engine::InstantiateOptions().At({origin.x, origin.y, 0.0f}).Rotated(rotation));
        if (visual) {
            visual->transform()->SetLocalScale(Engine::Vector3(2.0f * _range));
            if (auto* radial = visual->GetComponent<Core::RadialCone>()) radial->SetCone(_coneAngle);
        }
    }
}

bool ConeDamageSkillEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    std::vector<Entity*> inside;
    BuildCone(caster, payload, inside);
    float total = 0.0f;
    for (Entity* target : inside) {
        EntityHittable* hittable = EffectTargets::LivingHittable(target);
        if (!hittable) continue;
        HitProperties hit(caster, _cCType, _damage * target->EntityData.DamageBase, _healAmount, nullptr,
                          _faction, {0.0f, 0.0f}, false);
        total += hittable->OnHit(hit, nullptr);
    }
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    Engine::Log::Info(EffectTargets::TotalDamageText(total, *this), this);
    return true;
}

} // namespace Tallowmere::EntityNamespace
