#pragma once
// A component's concrete type never changes, so whether it is a T is worked out once per concrete type
// and remembered: the look-ups that run every frame (GetComponent, the UI walk) then cost a probe of a
// small table instead of a dynamic_cast, whose type-name comparisons dominated busy frames. Types that are
// not components themselves (interfaces a component also implements) still go through dynamic_cast.
// Like every scene object look-up, it runs on the game's one thread.

#include "engine/core/Component.h"

#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <typeinfo>

namespace Tallowmere::Engine {

namespace Detail {
// Open addressing over the type_info address, growing as it fills. Zero-initialised as a static, so it
// needs no construction guard; its table lives as long as the process.
struct CastCache {
    struct Entry {
        const std::type_info* type;
        bool is;
    };
    Entry* slots;
    uint32_t mask;
    uint32_t count;

    static uint32_t Hash(const std::type_info* type) {
        return static_cast<uint32_t>((reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 32);
    }
    // 1 or 0 when known, -1 when not.
    int Find(const std::type_info* type) const {
        if (!slots) return -1;
        for (uint32_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            if (slots[i].type == type) return slots[i].is ? 1 : 0;
            if (!slots[i].type) return -1;
        }
    }
    void Remember(const std::type_info* type, bool is) {
        if (!slots || (count + 1) * 2 > mask + 1) Grow();
        if (!slots) return;
        Insert(type, is);
        ++count;
    }

private:
    void Insert(const std::type_info* type, bool is) {
        uint32_t i = Hash(type) & mask;
        while (slots[i].type)
            i = (i + 1) & mask;
        slots[i] = Entry{type, is};
    }
    void Grow() {
        const uint32_t size = slots ? (mask + 1) * 2 : 16;
        auto* grown = static_cast<Entry*>(std::calloc(size, sizeof(Entry)));
        if (!grown) return;
        Entry* old = slots;
        const uint32_t oldSize = slots ? mask + 1 : 0;
        slots = grown;
        mask = size - 1;
        for (uint32_t i = 0; i < oldSize; ++i)
            if (old[i].type) Insert(old[i].type, old[i].is);
        std::free(old);
    }
};
} // namespace Detail

template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        static Detail::CastCache cache; // one per T
        const std::type_info* type = &typeid(*component);
        const int known = cache.Find(type);
        if (known >= 0) return known ? static_cast<T*>(component) : nullptr;
        T* cast = dynamic_cast<T*>(component);
        cache.Remember(type, cast != nullptr);
        return cast;
    } else {
        return dynamic_cast<T*>(component);
    }
}

} // namespace Tallowmere::Engine
