#include "framework/SkillSystem/Effects/AoEEffect.h"

#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Core/Shapes/Circle.h"
#include "framework/Entity/EntityFindService.h"
#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Tallowmere::EntityNamespace {

void AoEEffect::Reflect(Engine::TypeBuilder<AoEEffect>& t) {
    t.Field("_aoeTemplate", &AoEEffect::_aoeTemplate);
    t.Field("_shape", &AoEEffect::_shape);
    t.Field("_damage", &AoEEffect::_damage);
    t.Field("_healAmount", &AoEEffect::_healAmount);
    t.Field("_faction", &AoEEffect::_faction);
    t.Field("_cCType", &AoEEffect::_cCType);
}

bool AoEEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    if (!_shape) {
        Engine::Log::Warning("The area effect " + Name() + " has no shape: it hits nothing", this);
        return false;
    }
    Core::Shape& shape = *_shape;
    shape.Center = Core::DimensionConverter::ConvertToFW2D(payload.TargetWorldPos);
    const std::vector<Entity*> found =
        EntityFindService::GetEntitiesInsideShape(shape, payload.TargetFaction);

    const auto* circle = dynamic_cast<const Core::Circle*>(&shape);
    if (!circle && !m_warnedShape) {
        Engine::Log::Warning("The area effect " + Name() +
                                 " has a shape that is not a Circle: its visual keeps its own size",
                             this);
        m_warnedShape = true;
    }
    if (_aoeTemplate) {
        Engine::GameObject* area =
            Engine::Instantiate(_aoeTemplate, Engine::InstantiateOptions().At(payload.TargetWorldPos));
        if (area && circle) area->transform()->SetLocalScale(Engine::Vector3(circle->Radius));
    }

    float total = 0.0f;
    // A list of this evaluation's own: a hit that kills or spawns entities changes the registry, not it.
    for (Entity* target : found) {
        EntityHittable* hittable = EffectTargets::LivingHittable(target);
        if (!hittable) continue;
        SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
        HitProperties hit(caster, _cCType, _damage * target->EntityData.DamageBase, _healAmount, nullptr,
                          _faction, {0.0f, 0.0f}, false);
        total += hittable->OnHit(hit, nullptr);
        SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    }
    Engine::Log::Info(EffectTargets::TotalDamageText(total, *this), this);
    return true;
}

} // namespace Tallowmere::EntityNamespace
