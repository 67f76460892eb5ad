#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Animator;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class Condition;
class WalkTowardsPlayer;

// A boss: it stands until its move conditions hold during the run, then runs at the player. One touch
// does not kill it: each counted hit (at most one per `hitabilityCooldown` seconds of game time) runs the
// next authored reaction of `events`, and those reactions decide when it dies (one of them calls Die()).
// Hits beyond the number of reactions are ignored. Hits reach it through an InvokeOnAttacked bound to
// IncrementHitCount. On the boss's root object in the level template.
class BossScript final : public Core::LevelBehaviour {
public:
    // The reaction of the n-th counted hit is events[n].
    std::vector<Engine::EventList<>> events;
    // Receives "Run".
    Engine::Ref<Engine::Animator> animator;
    // Minimum game time between two counted hits, seconds.
    float hitabilityCooldown = 0.5f;
    // Seconds between death and the removal of the boss object.
    float despawnSeconds = 5.0f;
    Engine::Ref<WalkTowardsPlayer> walkTowardsPlayer;
    // Authored reactions run at death, after OnBossDeath.
    Engine::EventList<> OnDeath;
    // Never starts running.
    bool isStationary = false;
    // All must hold before running starts; an empty list always holds, a missing entry never
    // does.
    std::vector<Engine::Ref<Condition>> MoveCondition;

    // Earliest game time of the next counted hit.
    float _nextHitTime = 0.0f;
    // Counted hits so far.
    int _hitCount = 0;
    bool _isRunning = false;

    // Raised at death (the clear conditions listen) and at each counted hit.
    Engine::Event<> OnBossDeath;
    Engine::Event<> OnBossDamaged;

    void Update() override;
    void OnBeforeLevelFinished() override;

    // A counted hit, unless the cooldown runs or every reaction has run: a soft haptic tap,
    // OnBossDamaged, the next reaction.
    void IncrementHitCount();
    // OnBossDeath, OnDeath, the mover stopped, removal `despawnSeconds` later. Once: a second call (two
    // reactions that both end the boss) does nothing.
    void Die();
    void StartBoss();
    // The blow that reached the player: its animator's "Attack".
    void Strike();

    bool IsDead() const { return m_dead; }
    // Counted hits still to come: the reactions that have not run yet.
    int HitsLeft() const { return std::max(0, static_cast<int>(events.size()) - _hitCount); }

    static void Reflect(Engine::TypeBuilder<BossScript>& t);

private:
    MissingReferenceLog m_missing;
    bool m_dead = false;
};

} // namespace Tallowmere::Game
