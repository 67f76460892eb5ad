#pragma once
// The keyboard player's controller: it keeps a main target (the closest enemy, chosen again once the
// target is farther than _mainTargetMaxDistance or gone), turns the body's look towards it and places the
// target marker on it; it asks for the auto attack and the active skill set's auto skills every frame,
// and for the Q and E skills when those keys go down. Movement and the skill-set keys come from
// PlayerInputsOstrand. Its skills reach the caster's own copies (EntityCaster::GetSkill).

#include "framework/Entity/Controllers/EntityController.h"
#include "framework/SkillSystem/SkillSets/SkillSetSwapper.h"

namespace Tallowmere::Engine {
class SpriteRenderer;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

class PlayerAnimation;
class Skill;

class PlayerControllerOstrand : public EntityController, public SkillSetSwapper {
public:
    Engine::Ref<Skill> _autoAttackSkill;
    Engine::Ref<Skill> _temporarySkillOnQPressed;
    Engine::Ref<Skill> _temporarySkillOnEPressed;
    // The marker placed on the main target; optional.
    Engine::Ref<Engine::Transform> _mainTargetIndicatorTransform;
    float _indicatorFollowSpeed = 3.0f;
    float _mainTargetMaxDistance = 5.0f;

    float SwapCooldown() const { return _swapCd; }

    void Start() override;
    void Update() override;

    // The player's request: the checks and warnings of CheckSkillRequest, then the cast.
    void RequestExecuteSkill(Skill* skill, const InternalSkillTargetPayload& payload) override;
    // Targets and requests the skill; an absent skill is ignored.
    void CheckAndExecuteSkill(Skill* skill) override;

    static void Reflect(Engine::TypeBuilder<PlayerControllerOstrand>& t);

protected:
    EntityCaster* SkillSetCaster() const override;

    Engine::Ref<Engine::SpriteRenderer> _mainTargetIndicatorSpriteRenderer;
    Engine::Ref<PlayerAnimation> _playerAnimations;

private:
    void ChooseMainTarget();
};

} // namespace Tallowmere::EntityNamespace
