#pragma once

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

namespace Tallowmere::Core {

// A level-aware component with the single-instance rule of Singleton: the first instance becomes `T::I`
// and joins the level event registry; a duplicate created while it is alive destroys itself without
// registering, so it never receives level events.
template <class T>
class LevelSingleton : public LevelBehaviour {
public:
    // The live instance; reads absent once its object has been destroyed.
    static inline Engine::Ref<T> I;

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!I) {
            I = self;
            LevelBehaviour::Awake();
        } else if (I.Get() != self) {
            Engine::Object::Destroy(this);
        }
    }

protected:
    LevelSingleton() = default;
};

} // namespace Tallowmere::Core
