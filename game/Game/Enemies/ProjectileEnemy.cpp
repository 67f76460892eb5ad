#include "game/Game/Enemies/ProjectileEnemy.h"

#include "game/Game/Flow/Condition.h"
#include "game/Game/Flow/LevelScope.h"

#include "framework/Core/PlayerPose.h"

#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Game {

void ProjectileEnemy::Reflect(Engine::TypeBuilder<ProjectileEnemy>& t) {
    t.Field("projectileFrequency", &ProjectileEnemy::projectileFrequency);
    t.Field("stopDistance", &ProjectileEnemy::stopDistance);
    t.Field("knifeTorque", &ProjectileEnemy::knifeTorque);
    t.Field("projectile", &ProjectileEnemy::projectile);
    t.Field("projectileMuzzle", &ProjectileEnemy::projectileMuzzle);
    t.Field("throwSpeed", &ProjectileEnemy::throwSpeed);
    t.Field("tellTime", &ProjectileEnemy::tellTime);
    t.Field("_tell", &ProjectileEnemy::_tell);
    t.Method("ThrowProjectile", &ProjectileEnemy::ThrowProjectile);
}

using Engine::Vector3;

namespace {
const uint32_t kThrow = Engine::Animator::StringToHash("Throw");
}

void ProjectileEnemy::SetTelling(bool telling) {
    m_telling = telling;
    if (_tell) _tell->SetActive(telling);
}

void ProjectileEnemy::OnBeforeLevelFinished() {
    Enemy::OnBeforeLevelFinished();
    SetTelling(false);
}

void ProjectileEnemy::Update() {
    // Dead: no more running or throwing (the ragdoll would otherwise be pushed on and throw knives).
    if (_isDead) {
        if (m_telling) SetTelling(false);
        return;
    }
    if (!LevelScope::IsInRun()) return;
    if (!Condition::AllHold(MoveCondition, m_missing, *this, "condition in MoveCondition",
                            "it never runs or throws"))
        return;
    t += Engine::Time::DeltaTime();
    // The tell stays on through the throw's wind-up; the projectile leaving the hand puts it away.
    if (tellTime > 0.0f && !m_telling && t >= projectileFrequency - tellTime) SetTelling(true);
    if (t >= projectileFrequency) {
        if (m_missing.Check(static_cast<bool>(enemyAnimator), *this, "enemyAnimator",
                            "its attack and run animations are not played"))
            enemyAnimator->SetTrigger(kThrow);
        t -= projectileFrequency;
    }
    if (isStationary) return;
    const Vector3 offset = transform()->Position() - Core::PlayerPose::Position;
    if (Engine::Vec::SqrMagnitude(offset) >= stopDistance * stopDistance)
        EnemyStart();
    else
        EnemyStop();
}

void ProjectileEnemy::ThrowProjectile() {
    if (m_telling) SetTelling(false);
    if (_isDead) return;
    if (!m_missing.Check(projectile.IsSet(), *this, "projectile", "it throws nothing")) return;
    if (!m_missing.Check(static_cast<bool>(projectileMuzzle), *this, "projectileMuzzle", "it throws nothing"))
        return;
    Engine::GameObject* thrown = Engine::Instantiate(projectile, Engine::InstantiateOptions()
                                                                     .Parent(transform()->Parent())
                                                                     .At(projectileMuzzle->Position())
                                                                     .Rotated(projectileMuzzle->Rotation()));
    auto* body = thrown->GetComponent<Engine::Rigidbody>();
    if (!m_missing.Check(body != nullptr, *this, "rigid body on its projectile",
                         "the projectile does not fly"))
        return;
    const Vector3 offset = Core::PlayerPose::EyePosition - thrown->transform()->Position();
    const float length = Engine::Vec::Magnitude(offset);
    body->SetVelocity(length < 0.00001f ? Vector3(0.0f) : offset / length * throwSpeed);
    body->AddTorque(knifeTorque * thrown->transform()->Right(), Engine::ForceMode::Force);
}

} // namespace Tallowmere::Game
