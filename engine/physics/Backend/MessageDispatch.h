#pragma once
// What the 3D and the 2D backends share when they turn a step's touching pairs into messages: the pair
// and contact records, the order of a pair's colliders and of its contacts, the walk over last step's and
// this step's sorted pair lists that tells enter, stay and exit apart, who listens, and the delivery of
// one pair's messages to both of its sides. Each backend gives its Messages (its vector type, the names
// and handlers of its messages) to DeliverPair. Backend only.
//
//   DispatchPairs(m_current, m_previous, m_currentRecords, m_previousRecords,
//                 [&](Pair& p, Phase phase, const auto& records) {
//                     DeliverPair<Messages3D>(p, phase, records, m_collision);
//                 });

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Backend/PhysicsState.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Tallowmere::Engine::PhysicsDetail {

enum class Phase { Enter, Stay, Exit };

// The name and the member of a message handler, for each phase.
template <class Argument>
struct Handler {
    const char* name;
    void (Component::*member)(Argument);
};

// One contact point of a touching pair; the normal points from b towards a.
template <class Vec>
struct ContactRecord {
    Vec point;
    Vec normal;
    float separation;
};

// Two colliders that touch in a step (overlap, for a trigger), a created before b. A solid pair owns
// `contactCount` records from `firstContact` in the step's list of records.
template <class State>
struct ContactPair {
    uint64_t keyA = 0;
    uint64_t keyB = 0;
    State* a = nullptr;
    State* b = nullptr;
    uint32_t firstContact = 0;
    uint32_t contactCount = 0;
    bool trigger = false;
    bool aListens = false;
    bool bListens = false;
};

// The pair of x and y, the one created first as a: messages go in the order of the colliders' creation.
template <class Pair, class State>
Pair OrderedPair(State* x, State* y, bool xListens, bool yListens, bool trigger) {
    Pair pair;
    pair.trigger = trigger;
    const bool xFirst = x->id < y->id;
    pair.a = xFirst ? x : y;
    pair.b = xFirst ? y : x;
    pair.aListens = xFirst ? xListens : yListens;
    pair.bListens = xFirst ? yListens : xListens;
    pair.keyA = pair.a->id;
    pair.keyB = pair.b->id;
    return pair;
}

// Orders a pair's contacts, deepest first. A manifold holds at most four points: an insertion sort keeps
// them in order without a buffer.
template <class Record>
void SortBySeparation(std::vector<Record>& records, uint32_t first, uint32_t count) {
    auto begin = records.begin() + first;
    for (auto it = begin + 1; it < begin + count; ++it)
        for (auto k = it; k > begin && k->separation < (k - 1)->separation; --k)
            std::iter_swap(k, k - 1);
}

// Sorts a step's pairs into collider order (the backend found them in its own order) and keeps one of each:
// the one with the most contacts, so that a pair that only swept past gives way to one that touches.
template <class Pair>
void SortUniquePairs(std::vector<Pair>& pairs) {
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) {
        if (x.keyA != y.keyA) return x.keyA < y.keyA;
        if (x.keyB != y.keyB) return x.keyB < y.keyB;
        return x.contactCount > y.contactCount;
    });
    auto last = std::unique(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) {
        return x.keyA == y.keyA && x.keyB == y.keyB;
    });
    pairs.erase(last, pairs.end());
}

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

// Delivers this step's messages (`deliver(pair, phase, records)`, with the records of the step the pair
// was seen in), then keeps this step's pairs as the previous ones.
template <class Pair, class Record, class Deliver>
void DispatchPairs(std::vector<Pair>& current, std::vector<Pair>& previous,
                   std::vector<Record>& currentRecords, std::vector<Record>& previousRecords,
                   Deliver&& deliver) {
    MergePairs(
        current, previous, [&](Pair& p) { deliver(p, Phase::Enter, currentRecords); },
        [&](Pair& p) { deliver(p, Phase::Stay, currentRecords); },
        [&](Pair& p) { deliver(p, Phase::Exit, previousRecords); });
    std::swap(previous, current);
    std::swap(previousRecords, currentRecords);
}

// The message handlers the components of an object have, recomputed only when its list changed.
inline uint8_t ReceiverMask(const GameObject* object, ReceiverCache& cache) {
    const auto& components = object->Components();
    const size_t count = components.size();
    const int64_t lastId = count ? components.back()->InstanceId() : -1;
    if (count != cache.count || lastId != cache.lastId) {
        uint8_t mask = 0;
        for (const auto& component : components)
            mask |= component->CallbackMask();
        cache.count = count;
        cache.lastId = lastId;
        cache.mask = mask;
    }
    return cache.mask;
}

// Whether a component of the collider's object, or of its body's object, has a handler for `bit`. Who may
// receive; whether each one still can is asked at delivery.
template <class State>
bool Listens(State& c, uint8_t bit) {
    if (ReceiverMask(c.object, c.receivers) & bit) return true;
    return c.body && c.body->object != c.object && (ReceiverMask(c.body->object, c.body->receivers) & bit);
}

// Calls `call` for every component of the collider's object, and of its body's object when that is
// another one, that listens for `bit` and can receive messages. Handlers may add components: the walk
// goes by index.
template <class State, class F>
void ForEachReceiver(const State& c, uint8_t bit, F&& call) {
    GameObject* bodyObject = c.body ? c.body->object : nullptr;
    GameObject* objects[2] = {c.object, bodyObject != c.object ? bodyObject : nullptr};
    for (GameObject* object : objects) {
        if (!object || !object->IsActiveInHierarchy()) continue;
        const auto& components = object->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            if ((component->CallbackMask() & bit) && component->CanReceiveMessages()) call(component);
        }
    }
}

// Sends a pair's messages of one phase to both sides, a first: the other collider to trigger handlers, a
// Collision to collision handlers (the one `reused` object when Physics::reuseCollisionCallbacks is on,
// else a fresh one for each call). An exit has no contacts.
//
// Messages gives: Collision, kTrigger and kCollision (the callback bits), kTriggers and kCollisions (the
// handler's name and member for enter, stay and exit), Zero() (a backend vector of zero),
// ToEngine(backend vector), and FillExtra(collision, pair, phase, sign) for what the backend adds.
template <class Messages, class Pair, class Record>
void DeliverPair(const Pair& pair, Phase phase, const std::vector<Record>& records,
                 typename Messages::Collision& reused) {
    using Collision = typename Messages::Collision;
    decltype(pair.a) sides[2] = {pair.a, pair.b};
    for (int s = 0; s < 2; ++s) {
        auto& self = *sides[s];
        auto& other = *sides[1 - s];
        auto* selfCollider = self.ref.Get();
        auto* otherCollider = other.ref.Get();
        // A collider that was destroyed has no side any more, and is no "other" to tell about.
        if (!selfCollider || !otherCollider) continue;
        const uint8_t bit = pair.trigger ? Messages::kTrigger : Messages::kCollision;
        // Receivers were found by the scan; a pair that ends is looked at afresh.
        const bool listens =
            phase == Phase::Exit ? Listens(self, bit) : (s == 0 ? pair.aListens : pair.bListens);
        if (!listens) continue;
        if (pair.trigger) {
            const auto& trigger = Messages::kTriggers[static_cast<int>(phase)];
            ForEachReceiver(self, bit, [&](Component* receiver) {
                receiver->SafeCall(trigger.name, [&] { (receiver->*trigger.member)(otherCollider); });
            });
            continue;
        }
        const float sign = s == 0 ? 1.0f : -1.0f;
        auto fill = [&](Collision& collision) {
            collision.collider = otherCollider;
            collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
            const auto selfVelocity = self.body ? self.body->stepStartVelocity : Messages::Zero();
            const auto otherVelocity = other.body ? other.body->stepStartVelocity : Messages::Zero();
            collision.relativeVelocity = Messages::ToEngine(selfVelocity - otherVelocity);
            collision.contacts.clear();
            Messages::FillExtra(collision, pair, phase, sign);
            if (phase == Phase::Exit) return;
            for (uint32_t k = 0; k < pair.contactCount; ++k) {
                const Record& record = records[pair.firstContact + k];
                collision.contacts.push_back({Messages::ToEngine(record.point),
                                              Messages::ToEngine(record.normal) * sign, record.separation,
                                              selfCollider, otherCollider});
            }
        };
        const auto& collide = Messages::kCollisions[static_cast<int>(phase)];
        ForEachReceiver(self, bit, [&](Component* receiver) {
            if (Physics::reuseCollisionCallbacks) {
                fill(reused);
                receiver->SafeCall(collide.name, [&] { (receiver->*collide.member)(reused); });
            } else {
                Collision fresh;
                fill(fresh);
                receiver->SafeCall(collide.name, [&] { (receiver->*collide.member)(fresh); });
            }
        });
    }
}

} // namespace Tallowmere::Engine::PhysicsDetail
