#include "game/Game/Enemies/Enemy.h"

#include "game/Game/Enemies/CoinDropper.h"
#include "game/Game/Enemies/RagdollController.h"
#include "game/Game/Enemies/WalkTowardsPlayer.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/Flow/LevelScope.h"

#include "framework/Core/PlayerPose.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ParticleSystem.h"

namespace Tallowmere::Game {

void Enemy::Reflect(Engine::TypeBuilder<Enemy>& t) {
    t.Field("_coinDropper", &Enemy::_coinDropper);
    t.Field("ragdollController", &Enemy::ragdollController);
    t.Field("deathParticle", &Enemy::deathParticle);
    t.Field("despawnSeconds", &Enemy::despawnSeconds);
    t.Field("walkTowardsPlayer", &Enemy::walkTowardsPlayer);
    t.Field("enemyAnimator", &Enemy::enemyAnimator);
    t.Field("isStationary", &Enemy::isStationary);
    t.Field("MoveCondition", &Enemy::MoveCondition);
    t.Field("_attackDistance", &Enemy::_attackDistance);
    t.Field("_attackTriggerTag", &Enemy::_attackTriggerTag);
    t.Field("OnDeath", &Enemy::OnDeath);
    t.Method("EnemyDefeated", &Enemy::EnemyDefeated);
    t.Method("EnemyStart", &Enemy::EnemyStart);
    t.Method("EnemyStop", &Enemy::EnemyStop);
    t.Method("DropCoin", &Enemy::DropCoin);
}

namespace {
const uint32_t kRun = Engine::Animator::StringToHash("Run");
}

void Enemy::Update() {
    if (!_attacked &&
        Engine::Vec::Distance(transform()->Position(), Core::PlayerPose::FeetPosition) <= _attackDistance) {
        _attacked = true;
        if (m_missing.Check(static_cast<bool>(enemyAnimator), *this, "enemyAnimator",
                            "its attack and run animations are not played"))
            enemyAnimator->SetTrigger(_attackTriggerTag);
    }
    // A dead enemy never starts running (one defeated while it waited would otherwise run on as a
    // ragdoll once its conditions held).
    if (_isRunning || isStationary || _isDead) return;
    if (!LevelScope::IsInRun()) return;
    if (!Condition::AllHold(MoveCondition, m_missing, *this, "condition in MoveCondition", "it never runs"))
        return;
    EnemyStart();
}

void Enemy::OnTriggerEnter(Engine::Collider* other) {
    if (!LevelScope::IsInRun() || _isDead || !other || !other->CompareTag("Attack")) return;
    Engine::Haptics::Play(Engine::HapticKind::SoftImpact);
    EnemyDefeated();
}

void Enemy::OnBeforeLevelFinished() {
    LevelBehaviour::OnBeforeLevelFinished();
    if (walkTowardsPlayer) walkTowardsPlayer->isRunning = false;
    if (enemyAnimator) enemyAnimator->SetBool(kRun, false);
}

void Enemy::EnemyDefeated() {
    if (_isDead) return;
    _isDead = true;
    DropCoin();
    if (m_missing.Check(static_cast<bool>(ragdollController), *this, "ragdollController",
                        "it dies without falling as a ragdoll"))
        ragdollController->RagdollControl(true);
    if (m_missing.Check(static_cast<bool>(walkTowardsPlayer), *this, "walkTowardsPlayer",
                        "it neither moves nor turns"))
        walkTowardsPlayer->isRunning = false;
    if (deathParticle) deathParticle->Play();
    OnEnemyDeath.Raise();
    OnDeath.Invoke();
    Engine::Object::Destroy(gameObject(), despawnSeconds);
}

void Enemy::Strike() {
    if (enemyAnimator) enemyAnimator->SetTrigger(_attackTriggerTag);
}

void Enemy::EnemyStart() {
    SetRunning(true);
}

void Enemy::EnemyStop() {
    SetRunning(false);
}

void Enemy::SetRunning(bool running) {
    _isRunning = running;
    if (m_missing.Check(static_cast<bool>(walkTowardsPlayer), *this, "walkTowardsPlayer",
                        "it neither moves nor turns"))
        walkTowardsPlayer->isRunning = running;
    if (m_missing.Check(static_cast<bool>(enemyAnimator), *this, "enemyAnimator",
                        "its attack and run animations are not played"))
        enemyAnimator->SetBool(kRun, running);
}

void Enemy::DropCoin() {
    if (m_missing.Check(static_cast<bool>(_coinDropper), *this, "_coinDropper", "it drops no coins"))
        _coinDropper->Drop();
}

} // namespace Tallowmere::Game
