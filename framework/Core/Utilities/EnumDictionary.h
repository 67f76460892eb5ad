#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Tallowmere::Core {

// The common base of every enum-indexed table, so that code can hold one without its key and value types.
class EnumDictionaryBase {
public:
    virtual ~EnumDictionaryBase() = default;
};

// A table with one value per value of an enumeration K, indexed by the key's integer value: colours per
// popup type, sounds per hit kind. The enumeration's values are expected to run 0 .. n - 1. Plain data;
// content gives `Values` as a list in key order (and `EnumType`, a key, kept for the editor's sake):
//
//     EnumDictionary<PopupType, Engine::Color> colors;   // one default value per registered key
//     colors[PopupType::Heal] = Engine::Color::Green();
//
// A kind used in content is registered under a name of its own:
//     types.Register<EnumDictionary<PopupType, Engine::Color>>("PopupTypeColors");
// After loading, `Values` grows to one entry per key of the (registered) enumeration, existing entries
// keeping their places; it never shrinks.
template <class K, class V>
class EnumDictionary : public EnumDictionaryBase {
    static_assert(std::is_enum_v<K>, "an EnumDictionary is keyed by an enumeration");

public:
    std::vector<V> Values;
    K EnumType = static_cast<K>(0);

    // Sized to the number of values of K when K is registered, else empty.
    EnumDictionary() { Grow(); }

    // The value of `key`. Throws std::out_of_range when the table has no entry at the key's integer value.
    V& operator[](K key) { return Values.at(Index(key)); }
    const V& operator[](K key) const { return Values.at(Index(key)); }

    // Grows Values to the number of values of K (nothing when K is not registered).
    void Grow() {
        const Engine::EnumInfo* info = Engine::TypeRegistry::Global().FindEnum(typeid(K));
        if (info && Values.size() < info->Values().size()) Values.resize(info->Values().size());
    }

    static void Reflect(Engine::TypeBuilder<EnumDictionary>& t) {
        t.Field("Values", &EnumDictionary::Values);
        t.Field("EnumType", &EnumDictionary::EnumType);
        t.OnLoaded(&EnumDictionary::Grow);
    }

private:
    static size_t Index(K key) {
        auto raw = static_cast<std::underlying_type_t<K>>(key);
        if constexpr (std::is_signed_v<decltype(raw)>) {
            if (raw < 0)
                throw std::out_of_range("EnumDictionary: no entry for the negative key " +
                                        std::to_string(raw));
        }
        return static_cast<size_t>(raw);
    }
};

} // namespace Tallowmere::Core
