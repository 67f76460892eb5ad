#pragma once
// A condition that holds or not at this moment. Lists of conditions gate enemies, bosses and player
// motions, decide a level's win and fill its progress marks; where nothing else is said, an empty list
// always holds. The game's concrete conditions are its clear conditions.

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

    // Evaluates in order and stops at the first that does not hold; an empty list holds. Absent
    // entries are skipped.
    template <class List>
    static bool AllHold(const List& conditions) {
        for (const auto& condition : conditions) {
            if (!condition) continue;
            if (!condition->Evaluate()) return false;
        }
        return true;
    }

    static void Reflect(Engine::TypeBuilder<Condition>& t);
};

} // namespace Tallowmere::Game
