#include "game/Game/Enemies/BossScript.h"

#include "game/Game/Enemies/WalkTowardsPlayer.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/Flow/LevelScope.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"

namespace Tallowmere::Game {

void BossScript::Reflect(Engine::TypeBuilder<BossScript>& t) {
    t.Field("events", &BossScript::events);
    t.Field("animator", &BossScript::animator);
    t.Field("hitabilityCooldown", &BossScript::hitabilityCooldown);
    t.Field("despawnSeconds", &BossScript::despawnSeconds);
    t.Field("walkTowardsPlayer", &BossScript::walkTowardsPlayer);
    t.Field("OnDeath", &BossScript::OnDeath);
    t.Field("isStationary", &BossScript::isStationary);
    t.Field("MoveCondition", &BossScript::MoveCondition);
    t.Method("IncrementHitCount", &BossScript::IncrementHitCount);
    t.Method("Die", &BossScript::Die);
    t.Method("StartBoss", &BossScript::StartBoss);
}

namespace {
const uint32_t kRun = Engine::Animator::StringToHash("Run");
}

void BossScript::Update() {
    // A dead boss never starts running.
    if (_isRunning || isStationary || m_dead) return;
    if (!LevelScope::IsInRun()) return;
    if (!Condition::AllHold(MoveCondition, m_missing, *this, "condition in MoveCondition", "it never runs"))
        return;
    StartBoss();
}

void BossScript::OnBeforeLevelFinished() {
    LevelBehaviour::OnBeforeLevelFinished();
    if (walkTowardsPlayer) walkTowardsPlayer->isRunning = false;
    if (animator) animator->SetBool(kRun, false);
}

void BossScript::IncrementHitCount() {
    const float now = Engine::Time::GameTime();
    if (now < _nextHitTime || _hitCount >= static_cast<int>(events.size())) return;
    Engine::Haptics::Play(Engine::HapticKind::SoftImpact);
    OnBossDamaged.Raise();
    _nextHitTime = now + hitabilityCooldown;
    // The count moves before the reaction runs, so that a reaction that hits the boss again (with no
    // cooldown) goes on to the next reaction instead of repeating its own. The copy shares the calls and
    // stays valid should the reaction change the list.
    const Engine::EventList<> reaction = events[static_cast<size_t>(_hitCount)];
    _hitCount += 1;
    reaction.Invoke();
}

void BossScript::Die() {
    if (m_dead) return;
    m_dead = true;
    OnBossDeath.Raise();
    OnDeath.Invoke();
    if (m_missing.Check(static_cast<bool>(walkTowardsPlayer), *this, "walkTowardsPlayer",
                        "it neither moves nor turns"))
        walkTowardsPlayer->isRunning = false;
    Engine::Object::Destroy(gameObject(), despawnSeconds);
}

void BossScript::Strike() {
    if (animator && !m_dead) animator->SetTrigger("Attack");
}

void BossScript::StartBoss() {
    _isRunning = true;
    if (m_missing.Check(static_cast<bool>(walkTowardsPlayer), *this, "walkTowardsPlayer",
                        "it neither moves nor turns"))
        walkTowardsPlayer->isRunning = true;
    if (m_missing.Check(static_cast<bool>(animator), *this, "animator", "its run animation is not played"))
        animator->SetBool(kRun, true);
}

} // namespace Tallowmere::Game
