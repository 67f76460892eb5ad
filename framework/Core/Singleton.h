#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Core {

// A scene component of which one instance per concrete type is reachable through `T::I`. A duplicate
// created while the instance is alive destroys itself (the component only, never its object), so it
// never replaces the live instance; one created after the instance was destroyed, or after its
// destruction was asked for (a level replaced by the next in one frame), takes its place.
// T is the concrete component type: `class InputManager final : public Singleton<InputManager>`.
template <class T>
class Singleton : public Engine::Component {
public:
    // The live instance; reads absent once its object has been destroyed.
    static inline Engine::Ref<T> I;

    void Awake() override {
        T* self = static_cast<T*>(this);
        // An instance on its way out (destroyed at the end of this frame) is already gone for this rule.
        if (I && I.Get() != self && !I->IsDestroyRequested()) {
            Engine::Object::Destroy(this);
            return;
        }
        I = self;
    }

protected:
    Singleton() = default;
};

} // namespace Tallowmere::Core
