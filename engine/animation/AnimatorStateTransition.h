#pragma once
// A transition to a destination state, from one state or from any state. It fires when all its
// conditions hold and, with an exit time, once the source state's normalised time has reached it. The
// cross-fade lasts `duration` seconds, or `duration` times the source state's length when the duration
// is not fixed. The destination starts at the normalised time `offset`. Owned by its controller.

#include "engine/animation/AnimatorCondition.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct AnimatorStateTransition {
    // The destination state's name; AddTransition and AddAnyStateTransition fill it in from theirs.
    std::string destination;
    int destinationState = -1; // filled in when added to a controller
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool hasFixedDuration = true;
    float duration = 0.0f;
    float offset = 0.0f;
    // Any-state transitions only: whether the transition may restart the state it leads to.
    bool canTransitionToSelf = true;

    static void Reflect(TypeBuilder<AnimatorStateTransition>& t);
};

} // namespace Tallowmere::Engine
