#pragma once
// What an enemy does each frame: it aims at the closest ally, moves by its movement behaviour (chase,
// chase until close enough, stay still, run away until far enough, seek) relative to the player's
// position (PlayerGlobalVariables), and when the player is within the attack distance it runs its timed
// attack: stand, wait, cast its attack skill, wait, then chase. Lives on the enemy's object beside its
// Entity; feeds an 8-way animation controller on the same object when there is one.
//
// The attack skill is an asset shared by every enemy of a kind: at the first frame the controller gives
// its caster a copy (EntityCaster::AddSkillCopy) and casts that. It finds the caster on its own object
// then, not through the Entity, whose companions may not be found yet when the controller is created.

#include "framework/Core/Utilities/MinMaxRange.h"
#include "framework/Entity/Controllers/EnemyMovementBehaviour.h"
#include "framework/Entity/Controllers/EntityController.h"

#include "engine/core/Sequence.h"

namespace Tallowmere::EntityNamespace {

class Default8WayAnimationController;
class EntityCaster;
class Skill;

class EnemyController : public EntityController {
public:
    // The attack skill: the authored asset until the first frame, the caster's copy from then on.
    Engine::Ref<Skill> _attack;
    EnemyMovementBehaviour _movementBehaviour = EnemyMovementBehaviour::Chase;
    // Max: ChaseUntilCloseEnough stops chasing inside it; Min: RunAwayUntilDistance backs off inside it.
    Core::MinMaxRange _aggroDistance{10.0f, 10.0f};
    // Seek turns into Chase once the player is nearer than this.
    float _detectDistance = 60.0f;
    // The attack starts when the player is nearer than this (strictly).
    float _enemyAttackMinimumDistance = 5.0f;
    float _beforeAttackTime = 0.5f;
    float _attackTime = 0.2f;
    float _afterAttackTime = 0.3f;
    // Turn the object about the world up axis towards the player.
    bool _rotateTowardsTarget = false;
    Engine::Ref<Default8WayAnimationController> _eightWayAnimationController;

    bool IsAttacking() const { return m_isAttacking; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // The cast request: the checks of CheckSkillRequest, then ExecuteSkill.
    void RequestExecuteSkill(Skill* skill, const InternalSkillTargetPayload& payload) override;
    // Builds the payload (HandlePayload) and, when it allows a cast, requests it; whether it was requested.
    virtual bool CheckAndExecuteSkill(Skill* skill, InternalSkillTargetPayload& payload);
    virtual void ExecuteSkill(EntityCaster* caster, Skill* skill, const InternalSkillTargetPayload& payload);
    // The skill's target payload from this entity (SkillTargetHandler::HandleSkillTarget).
    virtual bool HandlePayload(Skill* skill, InternalSkillTargetPayload& payload);

    // Starts the attack sequence, even while one runs.
    void AttackPlayer();
    // Hooks around the attack for derived controllers; nothing calls them here.
    void BeforeAttack() {}
    void AfterAttack() {}
    // The moment of the attack: casts the attack skill.
    void OnAttack();

    static void Reflect(Engine::TypeBuilder<EnemyController>& t);

private:
    Engine::Sequence AttackSequence();
    // Gives the caster its own copy of the attack once.
    void TakeOwnAttack();

    bool m_isAttacking = false;
    bool m_attackOwned = false;
};

} // namespace Tallowmere::EntityNamespace
