#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Animator;
class Collider;
class ParticleSystem;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class CoinDropper;
class Condition;
class RagdollController;
class WalkTowardsPlayer;

// An enemy of a level: it stands until all its move conditions hold during the run, then runs at the
// player; within its attack distance of the player's feet it plays its attack once. Anything tagged
// "Attack" entering its trigger during the run defeats it at once: it drops its coins, falls as a
// ragdoll, announces its death and is removed `despawnSeconds` later. Reaching the player loses the level
// through the player's own trigger (the enemy's colliders carry the tag "Enemy"). On the enemy's root
// object, which lives in the level template.
class Enemy : public Core::LevelBehaviour {
public:
    Engine::Ref<CoinDropper> _coinDropper;
    Engine::Ref<RagdollController> ragdollController;
    // Optional: played at death.
    Engine::Ref<Engine::ParticleSystem> deathParticle;
    // Seconds between death and the removal of the enemy object.
    float despawnSeconds = 5.0f;
    Engine::Ref<WalkTowardsPlayer> walkTowardsPlayer;
    // Receives "Run" (bool) and the attack trigger.
    Engine::Ref<Engine::Animator> enemyAnimator;
    // Never starts running.
    bool isStationary = false;
    // All must hold before the enemy starts running; an empty list always holds, a missing entry never
    // does.
    std::vector<Engine::Ref<Condition>> MoveCondition;
    // Distance to the player's feet at which the attack is played.
    float _attackDistance = 5.0f;
    // Name of the animator trigger of the attack.
    std::string _attackTriggerTag = "Attack";
    // Authored reactions run at death, after OnEnemyDeath.
    Engine::EventList<> OnDeath;
    // Raised at death; the clear conditions listen.
    Engine::Event<> OnEnemyDeath;

    bool _attacked = false;
    bool _isRunning = false;
    bool _isDead = false;

    // The attack check (in every state), then, while waiting during the run, the move conditions.
    void Update() override;
    // A collider tagged "Attack" entering the trigger during the run defeats a living enemy.
    void OnTriggerEnter(Engine::Collider* other) override;
    // Stops running: the level has been decided.
    void OnBeforeLevelFinished() override;

    // Death: coins, ragdoll, the mover stopped, the death particle, OnEnemyDeath then OnDeath, removal
    // `despawnSeconds` later. A second call does nothing.
    void EnemyDefeated();
    void EnemyStart();
    void EnemyStop();
    // The blow that reached the player: the attack animation again, whether or not it played before.
    void Strike();
    // Drops the coins through the coin dropper.
    virtual void DropCoin();

    bool IsDead() const { return _isDead; }

    static void Reflect(Engine::TypeBuilder<Enemy>& t);

protected:
    // The running flag, the mover's and the animator's "Run".
    void SetRunning(bool running);

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
