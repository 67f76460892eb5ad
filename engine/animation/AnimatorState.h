#pragma once
// A state of an animator controller: the clip it plays (looping when the clip loops), its speed
// (optionally multiplied by a float parameter) and its outgoing transitions, tried in order. Owned by its
// controller; the clip is shared (a clip made in code, or a data asset of the content).
// In content: {"name": "Run", "clip": "anim/run.json", "speed": 1, "speedParameter": "",
//              "transitions": [{"destination": "Idle", ...}]}

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/AssetPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct AnimatorState {
    std::string name;
    uint32_t nameHash = 0;     // of the name
    uint32_t fullPathHash = 0; // of "Base Layer.<name>"
    AssetPtr<AnimationClip> clip;
    float speed = 1.0f;
    // A float parameter whose value multiplies the speed; empty for none.
    std::string speedParameter;
    int speedParameterIndex = -1;
    std::vector<AnimatorStateTransition> transitions;

    static void Reflect(TypeBuilder<AnimatorState>& t);
};

} // namespace Tallowmere::Engine
