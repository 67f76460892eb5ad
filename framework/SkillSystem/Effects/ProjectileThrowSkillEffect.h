#pragma once
// Throws projectiles: copies of a template that carries a Hitter and a 2D rigid body, flying from the
// caster along the attack direction (DirectionService with _directionType, towards the cast's target
// point) at _projectileSpeed for _projectileDistance. Each projectile hits with its own copy of the
// prepared record: the damage times the caster's DamageBase, the status template, the payload's factions.
// Several projectiles spread by _attackPattern: Radial around the caster (evenly, the last on the
// direction), or Parallel side by side across the direction, _sidewaysOffset apart.
//
// A speed of zero or less would make a projectile that never arrives and never goes: the throw says so
// and throws nothing. Cone and Sequential spreads are not made; they fail with std::out_of_range.

#include "framework/Entity/FactionEnum.h"
#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/Entity/Hits/Hitter.h"
#include "framework/Entity/StatusEffects/StatusEffect.h"
#include "framework/SkillSystem/SkillEffect.h"
#include "framework/SkillSystem/Targeting/DirectionService.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/MathTypes.h"

#include <memory>

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::EntityNamespace {

class ProjectileThrowSkillEffect : public SkillEffect {
public:
    enum class MultipleAttackPattern : int32_t { Radial = 0, Cone = 1, Parallel = 2, Sequential = 3 };

    float _myFavoriteCastingDurationFloatValue = 0.0f;
    Engine::TemplateRef<Hitter> _projectileTemplate;
    DirectionService::DirectionType _directionType = DirectionService::DirectionType::None;
    std::unique_ptr<StatusEffect> _statusEffect;
    bool _removeStatusOnExit = false;
    HitCCTypes _ccTypes = HitCCTypes::Damage;
    float _projectileSpeed = 2.0f;
    float _projectileDistance = 3.0f;
    int _amount = 1;
    MultipleAttackPattern _attackPattern = MultipleAttackPattern::Parallel;
    float _sidewaysOffset = 0.2f;
    bool _parentIsThis = false;
    bool _rotateTheProjectile = false;
    float _damage = 0.0f;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    // Spawns one projectile at sourceWorldPos flying along direction, gone after projectileDuration.
    virtual Engine::GameObject* Yeet(Engine::Vector3 direction, Engine::Vector3 sourceWorldPos,
                                     float projectileDuration);
    // Parents the projectile to `transform` (the caster's, or the shared effect container).
    void MaybeSetParent(Engine::Transform* projectileTransform, Engine::Transform* transform);

    static void Reflect(Engine::TypeBuilder<ProjectileThrowSkillEffect>& t);

protected:
    // The signed angle in degrees from world right to `direction` about the plane's normal.
    static float AngleFromRight(Engine::Vector3 direction);
};

} // namespace Tallowmere::EntityNamespace
