#include "game/Game/EnemyTypes.h"

#include "game/Game/Enemies/BossScript.h"
#include "game/Game/Enemies/ClearBossesCondition.h"
#include "game/Game/Enemies/ClearEnemiesCondition.h"
#include "game/Game/Enemies/Coin.h"
#include "game/Game/Enemies/CoinDrop.h"
#include "game/Game/Enemies/CoinDropper.h"
#include "game/Game/Screens/CoinHUD.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/Enemies/Enemy.h"
#include "game/Game/Enemies/EnemyOnShoulder.h"
#include "game/Game/Enemies/InvokeOnAttacked.h"
#include "game/Game/Enemies/ProjectileEnemy.h"
#include "game/Game/Enemies/RagdollController.h"
#include "game/Game/Enemies/WalkTowardsPlayer.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Game {

using Engine::Component;
using Engine::TypeBuilder;

void RegisterEnemyTypes(Engine::TypeRegistry& types) {
    types.Register<RagdollController, Component>("RagdollController", [](TypeBuilder<RagdollController>& t) {
        t.Field("animator", &RagdollController::animator);
        // Takes a bool; Enemy and EnemyOnShoulder pass true at death.
        t.Method("RagdollControl", &RagdollController::RagdollControl);
    });
    types.Register<WalkTowardsPlayer, Core::LevelBehaviour>(
        "WalkTowardsPlayer", [](TypeBuilder<WalkTowardsPlayer>& t) {
            t.Field("speed", &WalkTowardsPlayer::speed);
            t.Field("walkTowardsHead", &WalkTowardsPlayer::walkTowardsHead);
            // Enemy writes this field too, so a value set through the registry lasts until the
            // enemy starts, stops, dies or sees its level decided.
            t.Field("isRunning", &WalkTowardsPlayer::isRunning);
        });

    types.Register<CoinDropper, Component>("CoinDropper", [](TypeBuilder<CoinDropper>& t) {
        t.Field("_coinDropTemplate", &CoinDropper::_coinDropTemplate);
        // This Amount counts coins, while the Amount of Coin is the worth of one. Before
        // modifiers, 3 here and 5 on the coin bring in 15 when all are earned.
        t.Field("Amount", &CoinDropper::Amount);
        t.Method("Drop", &CoinDropper::Drop);
    });
    types.Register<Coin, Component>("Coin", [](TypeBuilder<Coin>& t) {
        t.Field("collectTime", &Coin::collectTime);
        t.Field("_rb", &Coin::_rb);
        t.Field("Amount", &Coin::Amount);
        t.Field("_r", &Coin::_r);
        // Calling this by name sends the coin off at the next physics step without any clear
        // condition being met.
        t.Method("ReadyToCollect", &Coin::ReadyToCollect);
        // A direct call skips the flight: the worth is paid in at once and the coin is destroyed.
        t.Method("Earn", &Coin::Earn);
    });
    types.Register<CoinDrop, Component>("CoinDrop", [](TypeBuilder<CoinDrop>& t) {
        t.Field("_forcePowerMin", &CoinDrop::_forcePowerMin);
        t.Field("_forcePowerMax", &CoinDrop::_forcePowerMax);
        t.Field("_coinTemplate", &CoinDrop::_coinTemplate);
        t.Field("_range", &CoinDrop::_range);
        // Unlike the Drop of CoinDropper, this one takes the number of coins as its argument.
        t.Method("Drop", &CoinDrop::Drop);
    });
    types.Register<CoinHUD, Core::LevelBehaviour>("CoinHUD", [](TypeBuilder<CoinHUD>& t) {
        t.Field("_coinValueText", &CoinHUD::_coinValueText);
        // A call before the resource has been taken leaves the label as it is.
        t.Method("UpdateCoinHUD", &CoinHUD::UpdateCoinHUD);
    });

    types.Register<Enemy, Core::LevelBehaviour>("Enemy", [](TypeBuilder<Enemy>& t) {
        t.Field("_coinDropper", &Enemy::_coinDropper);
        t.Field("ragdollController", &Enemy::ragdollController);
        t.Field("deathParticle", &Enemy::deathParticle);
        t.Field("despawnSeconds", &Enemy::despawnSeconds);
        t.Field("walkTowardsPlayer", &Enemy::walkTowardsPlayer);
        t.Field("enemyAnimator", &Enemy::enemyAnimator);
        t.Field("isStationary", &Enemy::isStationary);
        // The entries are references to the base class, so either clear condition registered below
        // fits. They are evaluated in list order up to the first that does not hold.
        t.Field("MoveCondition", &Enemy::MoveCondition);
        t.Field("_attackDistance", &Enemy::_attackDistance);
        // Despite its name this is an animator trigger and not an object tag, so it is registered
        // as plain text. The tag that defeats the enemy is fixed in OnTriggerEnter.
        t.Field("_attackTriggerTag", &Enemy::_attackTriggerTag);
        // OnEnemyDeath is not registered beside it: that one is a code event, which
        // ClearEnemiesCondition joins in its Awake.
        t.Field("OnDeath", &Enemy::OnDeath);
        t.Method("EnemyDefeated", &Enemy::EnemyDefeated);
        // Called by name, this skips the tests in Update, so it sets even a stationary enemy
        // running.
        t.Method("EnemyStart", &Enemy::EnemyStart);
        t.Method("EnemyStop", &Enemy::EnemyStop);
        // The method is virtual, so a call through this pointer reaches an override in a derived
        // enemy. It does not look at _isDead, so a call in addition to EnemyDefeated drops a
        // second burst.
        t.Method("DropCoin", &Enemy::DropCoin);
    });
    // With Enemy as its base, this type lists just the members it adds.
    types.Register<ProjectileEnemy, Enemy>("ProjectileEnemy", [](TypeBuilder<ProjectileEnemy>& t) {
        t.Field("projectileFrequency", &ProjectileEnemy::projectileFrequency);
        t.Field("stopDistance", &ProjectileEnemy::stopDistance);
        t.Field("knifeTorque", &ProjectileEnemy::knifeTorque);
        t.Field("projectile", &ProjectileEnemy::projectile);
        t.Field("projectileMuzzle", &ProjectileEnemy::projectileMuzzle);
        t.Field("throwSpeed", &ProjectileEnemy::throwSpeed);
        t.Method("ThrowProjectile", &ProjectileEnemy::ThrowProjectile);
    });
    types.Register<BossScript, Core::LevelBehaviour>("BossScript", [](TypeBuilder<BossScript>& t) {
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
    });
    types.Register<EnemyOnShoulder, Core::LevelBehaviour>(
        "EnemyOnShoulder", [](TypeBuilder<EnemyOnShoulder>& t) {
            t.Field("ragdollController", &EnemyOnShoulder::ragdollController);
            t.Field("despawnSeconds", &EnemyOnShoulder::despawnSeconds);
            // Registered so that an authored reaction, such as the OnDeath of a carrier, can name
            // it.
            t.Method("Die", &EnemyOnShoulder::Die);
        });
    types.Register<InvokeOnAttacked, Component>("InvokeOnAttacked", [](TypeBuilder<InvokeOnAttacked>& t) {
        t.Field("OnAttacked", &InvokeOnAttacked::OnAttacked);
        // The one field here that is marked with AsTag.
        t.Field("_collisionTags", &InvokeOnAttacked::_collisionTags).AsTag();
        t.Field("InvokeOnce", &InvokeOnAttacked::InvokeOnce);
    });

    // The list has to be filled before Awake, which subscribes to the entries it finds; an enemy
    // added later gets no listener and would stay in the list after its death.
    types.Register<ClearEnemiesCondition, Condition>(
        "ClearEnemiesCondition",
        [](TypeBuilder<ClearEnemiesCondition>& t) { t.Field("enemies", &ClearEnemiesCondition::enemies); });
    // The class-wide event is not registered; Coin reaches it directly in code.
    types.Register<ClearBossesCondition, Condition>(
        "ClearBossesCondition",
        [](TypeBuilder<ClearBossesCondition>& t) { t.Field("bosses", &ClearBossesCondition::bosses); });
}

} // namespace Tallowmere::Game
