#pragma once
// What the 3D and the 2D backends share when they turn this step's touching pairs into messages: the
// walk over last step's and this step's sorted pair lists that tells enter, stay and exit apart, and the
// components that receive a collider's messages.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine::PhysicsDetail {

// Pairs are ordered by their two keys.
inline bool KeyLess(uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) {
    return a0 != a1 ? a0 < a1 : b0 < b1;
}

// Walks both lists (each sorted by keyA, keyB) in step: a pair only in `current` entered, one in both
// stays (it is passed from `current`), one only in `previous` exited.
template <class Pair, class Enter, class Stay, class Exit>
void MergePairs(std::vector<Pair>& current, std::vector<Pair>& previous, Enter&& enter, Stay&& stay,
                Exit&& exit) {
    size_t i = 0;
    size_t j = 0;
    while (i < current.size() || j < previous.size()) {
        if (j == previous.size() || (i < current.size() && KeyLess(current[i].keyA, current[i].keyB,
                                                                   previous[j].keyA, previous[j].keyB))) {
            enter(current[i]);
            ++i;
        } else if (i == current.size() ||
                   KeyLess(previous[j].keyA, previous[j].keyB, current[i].keyA, current[i].keyB)) {
            exit(previous[j]);
            ++j;
        } else {
            stay(current[i]);
            ++i;
            ++j;
        }
    }
}

// Calls `call` for every component of the collider's object, and of its body's object when that is
// another one, that listens for `bit` and can receive messages. Handlers may add components: the walk
// goes by index.
template <class F>
void ForEachReceiver(GameObject* colliderObject, GameObject* bodyObject, uint8_t bit, F&& call) {
    GameObject* objects[2] = {colliderObject, bodyObject != colliderObject ? bodyObject : nullptr};
    for (GameObject* object : objects) {
        if (!object || !object->IsActiveInHierarchy()) continue;
        const auto& components = object->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            if ((component->CallbackMask() & bit) && component->CanReceiveMessages()) call(component);
        }
    }
}

} // namespace Tallowmere::Engine::PhysicsDetail
