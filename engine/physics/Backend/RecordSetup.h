#pragma once
// What the 3D and the 2D worlds share when they take a body or a collider in: the fields every record of
// a component starts with, and the rule that only the first rigid body of an object acts. Backend only.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace Tallowmere::Engine::PhysicsDetail {

// The component (through `pointer`, the record's own field for it), a reference that reads null once the
// component is gone, its transform and object, and its creation order, which orders pairs and messages.
template <class State, class C>
void TakeComponent(State& state, C* State::*pointer, C* component) {
    state.*pointer = component;
    state.ref = component;
    state.transform = component->transform();
    state.object = component->gameObject();
    state.id = component->CreationOrder();
}

// Whether another body of the same kind acts for the rigid body's object already (`acts(other)` tells);
// then this one does not, and the log says so.
template <class Body, class Acts>
bool AnotherBodyActs(Body* rigidbody, Acts&& acts, const char* kind) {
    GameObject* object = rigidbody->gameObject();
    for (const auto& component : object->Components()) {
        auto* other = dynamic_cast<Body*>(component.get());
        if (other && other != rigidbody && acts(other)) {
            Log::Warning("'" + object->Name() + "' has more than one " + kind + "; only the first one acts",
                         rigidbody);
            return true;
        }
    }
    return false;
}

} // namespace Tallowmere::Engine::PhysicsDetail
