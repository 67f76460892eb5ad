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

class BossScript;

// Holds once every listed boss has died: armed at creation, it removes a boss from `bosses` when that
// boss's death is announced, and is met from then on when the list is empty. An entry that is empty in
// the level (or whose boss went without dying) is never removed, so the condition then never holds.
// Every evaluation that finds it met raises the class-wide OnAnyConditionIsMet, which lets dropped coins
// fly to the counter. Lives in the level template.
class ClearBossesCondition final : public Condition {
public:
    // The bosses that must die; shrinks as they die.
    std::vector<Engine::Ref<BossScript>> bosses;

    // Raised by every evaluation of any ClearBossesCondition that finds its list empty (separate from
    // ClearEnemiesCondition's).
    static inline Engine::Event<> OnAnyConditionIsMet;

    // Listens to the death of each listed boss (twice for a boss listed twice).
    void Awake() override;
    // Stops listening.
    void OnDestroy() override;

    // False while any entry is left (an empty one counts). Otherwise raises OnAnyConditionIsMet and holds.
    bool Evaluate() override;
    // Removes the first occurrence of `boss`.
    void RemoveBoss(BossScript* boss);

    static void Reflect(Engine::TypeBuilder<ClearBossesCondition>& t);

private:
    struct Subscription {
        Engine::Ref<BossScript> boss;
        Engine::EventToken token;
    };
    std::vector<Subscription> m_subscriptions;
};

} // namespace Tallowmere::Game
