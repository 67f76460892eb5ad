#pragma once
// Hits everything in a cone from the caster towards the cast's target point: the cone's visual is spawned
// at the caster, turned to the cone's direction and scaled to its diameter (a RadialCone on it is cut to
// the cone's opening), and each entity of _faction inside takes the damage times its own DamageBase and
// the heal. ConeSlowSkillEffect is the same cone applying a status effect instead.

#include "framework/Core/Shapes/Cone.h"
#include "framework/Entity/FactionEnum.h"
#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/SkillSystem/SkillEffect.h"

#include "engine/content/TemplateRef.h"

#include <vector>

namespace Tallowmere::EntityNamespace {

class Entity;

class ConeDamageSkillEffect : public SkillEffect {
public:
    Engine::TemplateRef<Engine::GameObject> _template;
    float _range = 0.0f;
    // The full opening, degrees.
    float _coneAngle = 0.0f;
    FactionEnum _faction = FactionEnum::None;
    float _damage = 0.0f;
    float _healAmount = 0.0f;
    HitCCTypes _cCType = HitCCTypes::Damage;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<ConeDamageSkillEffect>& t);

protected:
    // The cone of this cast, its visual spawned, and the entities of _faction inside it.
    void BuildCone(EntityCaster* caster, const InternalSkillTargetPayload& payload,
                   std::vector<Entity*>& inside);
};

} // namespace Tallowmere::EntityNamespace
