#pragma once

#include "game/Game/Flow/Condition.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class Enemy;

// Holds once every listed enemy has died: armed at creation, it removes an enemy from `enemies` when that
// enemy's death is announced, and is met from then on when the list is empty. An entry that is empty in
// the level (or whose enemy went without dying) is never removed, so the condition then never holds.
// Every evaluation that finds it met raises the class-wide OnAnyConditionIsMet, which lets dropped coins
// fly to the counter. Lives in the level template.
class ClearEnemiesCondition final : public Condition {
public:
    // The enemies that must die; shrinks as they die.
    std::vector<Engine::Ref<Enemy>> enemies;

    // Raised by every evaluation of any ClearEnemiesCondition that finds its list empty (separate from
    // ClearBossesCondition's).
    static inline Engine::Event<> OnAnyConditionIsMet;

    // Listens to the death of each listed enemy (twice for an enemy listed twice).
    void Awake() override;
    // Stops listening.
    void OnDestroy() override;

    // False while any entry is left (an empty one counts). Otherwise raises OnAnyConditionIsMet and holds.
    bool Evaluate() override;
    // Removes the first occurrence of `enemy`.
    void RemoveEnemy(Enemy* enemy);

    static void Reflect(Engine::TypeBuilder<ClearEnemiesCondition>& t);

private:
    struct Subscription {
        Engine::Ref<Enemy> enemy;
        Engine::EventToken token;
    };
    std::vector<Subscription> m_subscriptions;
};

} // namespace Tallowmere::Game
