#pragma once
// A condition that holds or not at this moment. Lists of conditions gate enemies, bosses and player
// motions, decide a level's win and fill its progress marks; where nothing else is said, an empty list
// always holds. One rule for a missing entry (never set, or its object destroyed) in every such list: it
// never holds, so a level whose condition was lost is not won on it, and an enemy, a boss or a motion
// gated by one waits. The game's concrete conditions are its clear conditions.

#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/core/Component.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class Condition : public Engine::Component {
public:
    // Whether the condition holds now.
    virtual bool Evaluate() = 0;

    // Evaluates in order and stops at the first that does not hold; an empty list holds. A missing entry
    // does not hold, and `missing` reports it once for `owner` as `reference` with its `consequence`.
    template <class List>
    static bool AllHold(const List& conditions, MissingReferenceLog& missing, const Engine::Component& owner,
                        const char* reference, const char* consequence) {
        for (const auto& condition : conditions) {
            if (!condition) {
                missing.Report(owner, reference, consequence);
                return false;
            }
            if (!condition->Evaluate()) return false;
        }
        return true;
    }

    static void Reflect(Engine::TypeBuilder<Condition>& t);
};

} // namespace Tallowmere::Game
