#pragma once
// Hits every entity inside a circle around the cast's target point: each found entity with a hittable
// takes the damage times its own DamageBase and the heal, with the effect's before and after events
// around each hit; the area's visual is spawned at the point, scaled to the radius. With no entity inside
// no event is raised (so effects that wait for this one never run).
//
// The circle is the shared shape asset: its centre moves to the target point on every evaluation. A
// shape that is not a circle still finds the entities inside it; its visual keeps the template's scale
// and a warning says so once.

#include "framework/Core/Shapes/Shape.h"
#include "framework/Entity/FactionEnum.h"
#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/SkillSystem/SkillEffect.h"

#include "engine/animation/AssetPtr.h"
#include "engine/content/TemplateRef.h"

namespace Tallowmere::EntityNamespace {

class Entity;

class AoEEffect : public SkillEffect {
public:
    Engine::TemplateRef<Engine::GameObject> _aoeTemplate;
    Engine::AssetPtr<Core::Shape> _shape;
    float _damage = 0.0f;
    float _healAmount = 0.0f;
    FactionEnum _faction = FactionEnum::None;
    HitCCTypes _cCType = HitCCTypes::None;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<AoEEffect>& t);

private:
    bool m_warnedShape = false;
};

} // namespace Tallowmere::EntityNamespace
