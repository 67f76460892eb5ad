#include "framework/Entity/Controllers/EnemyController.h"

#include "framework/Core/BetterWaitForSeconds.h"
#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Controllers/ClosestLivingEntity.h"
#include "framework/Entity/Controllers/Default8WayAnimationController.h"
#include "framework/Entity/Controllers/PlayerGlobalVariables.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityFindService.h"
#include "framework/SkillSystem/Skills/Skill.h"
#include "framework/SkillSystem/Targeting/SkillTargetHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

#include <stdexcept>
#include <string>

namespace Tallowmere::EntityNamespace {

void EnemyController::Reflect(Engine::TypeBuilder<EnemyController>& t) {
    t.Field("_attack", &EnemyController::_attack);
    t.Field("_movementBehaviour", &EnemyController::_movementBehaviour);
    t.Field("_aggroDistance", &EnemyController::_aggroDistance);
    t.Field("_detectDistance", &EnemyController::_detectDistance);
    t.Field("_enemyAttackMinimumDistance", &EnemyController::_enemyAttackMinimumDistance);
    t.Field("_beforeAttackTime", &EnemyController::_beforeAttackTime);
    t.Field("_attackTime", &EnemyController::_attackTime);
    t.Field("_afterAttackTime", &EnemyController::_afterAttackTime);
    t.Field("_rotateTowardsTarget", &EnemyController::_rotateTowardsTarget);
}

void EnemyController::Awake() {
    EntityController::Awake();
    _eightWayAnimationController = GetComponent<Default8WayAnimationController>();
}

void EnemyController::Start() {
    TakeOwnAttack();
}

void EnemyController::TakeOwnAttack() {
    if (m_attackOwned || !_attack) return;
    EntityCaster* caster = GetComponent<EntityCaster>();
    if (!caster) return;
    m_attackOwned = true;
    _attack = caster->AddSkillCopy(*_attack);
}

void EnemyController::RequestExecuteSkill(Skill* skill, const InternalSkillTargetPayload& payload) {
    if (Skill* own = CheckSkillRequest(skill)) ExecuteSkill(Entity->EntityCaster.Get(), own, payload);
}

bool EnemyController::CheckAndExecuteSkill(Skill* skill, InternalSkillTargetPayload& payload) {
    if (!skill || !HandlePayload(skill, payload)) return false;
    RequestExecuteSkill(skill, payload);
    return true;
}

void EnemyController::ExecuteSkill(EntityCaster* caster, Skill* skill,
                                   const InternalSkillTargetPayload& payload) {
    if (caster) caster->TryCast(skill, payload);
}

bool EnemyController::HandlePayload(Skill* skill, InternalSkillTargetPayload& payload) {
    return SkillTargetHandler::HandleSkillTarget(Entity.Get(), skill, payload);
}

void EnemyController::Update() {
    EntityController::Update();
    if (!Entity) return;
    const Engine::Vector2 own = Entity->EntityFW2DPosition();
    Entity->MainTarget = ClosestLivingEntity(own, FactionEnum::Ally);

    const Engine::Vector3 toPlayer = PlayerGlobalVariables::PlayerWorldPos - transform()->Position();
    const float d2 = Engine::Vec::SqrMagnitude(toPlayer);
    const float dt = Engine::Time::DeltaTime();

    if (_eightWayAnimationController) _eightWayAnimationController->SetMoveVec({toPlayer.x, toPlayer.y});

    if (_rotateTowardsTarget && d2 > 0.0f) {
        const Engine::Vector3 up = Engine::Vec::Up;
        const float angle =
            Engine::Vec::SignedAngle(transform()->Forward(), Engine::Vec::Normalized(toPlayer), up);
        // Three times the remaining angle per second: fast when far off, settling as it lines up.
        transform()->Rotate(up, angle * 3.0f * dt, Engine::Space::Self);
    }

    if (d2 < _enemyAttackMinimumDistance * _enemyAttackMinimumDistance && !m_isAttacking) AttackPlayer();

    const Engine::Vector2 planar = Core::DimensionConverter::ConvertToFW2D(toPlayer);
    const Engine::Vector3 towards{planar.x, planar.y, 0.0f};
    switch (_movementBehaviour) {
    case EnemyMovementBehaviour::Chase:
        Move(towards, dt);
        break;
    case EnemyMovementBehaviour::ChaseUntilCloseEnough:
        if (d2 > _aggroDistance.Max * _aggroDistance.Max) Move(towards, dt);
        break;
    case EnemyMovementBehaviour::StayStill:
        break;
    case EnemyMovementBehaviour::RunAwayUntilDistance:
        if (d2 < _aggroDistance.Min * _aggroDistance.Min) Move(-towards, dt);
        break;
    case EnemyMovementBehaviour::Seek:
        // The switch shows from the next frame on.
        if (d2 < _detectDistance * _detectDistance) _movementBehaviour = EnemyMovementBehaviour::Chase;
        break;
    default:
        throw std::out_of_range("movement behaviour " + std::to_string(static_cast<int>(_movementBehaviour)) +
                                " is not one of EnemyMovementBehaviour");
    }
}

void EnemyController::AttackPlayer() {
    StartSequence(AttackSequence());
}

void EnemyController::OnAttack() {
    TakeOwnAttack();
    if (!_attack) return;
    InternalSkillTargetPayload payload;
    CheckAndExecuteSkill(_attack.Get(), payload);
}

Engine::Sequence EnemyController::AttackSequence() {
    m_isAttacking = true;
    _movementBehaviour = EnemyMovementBehaviour::StayStill;
    co_await Core::BetterWaitForSeconds::Wait(_beforeAttackTime);
    OnAttack();
    co_await Core::BetterWaitForSeconds::Wait(_attackTime);
    co_await Core::BetterWaitForSeconds::Wait(_afterAttackTime);
    // Whatever the enemy did before, it chases after an attack.
    _movementBehaviour = EnemyMovementBehaviour::Chase;
    m_isAttacking = false;
}

} // namespace Tallowmere::EntityNamespace
