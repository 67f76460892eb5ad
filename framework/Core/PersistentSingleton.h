#pragma once

#include "framework/Core/Singleton.h"

#include "engine/core/GameObject.h"

namespace Tallowmere::Core {

// A Singleton whose scene object survives scene changes (the engine keeps the object's root).
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    void Awake() override {
        Singleton<T>::Awake();
        if (Singleton<T>::I) Singleton<T>::I->gameObject()->DontDestroyOnLoad();
    }

protected:
    PersistentSingleton() = default;
};

} // namespace Tallowmere::Core
