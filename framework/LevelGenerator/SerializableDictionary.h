#pragma once
// A dictionary kept as two parallel lists, `keys` and `values`, so that content and authoring tools can
// store keys of any kind (template objects, for instance): a key's value sits at the key's position.
// Look-ups are linear by key equality; it is meant for a handful of entries. A plain value owned by the
// asset or component that holds it.
//
//   SerializableDictionary<Engine::TemplateRef<>, SegmentEditorData> colours;
//   colours.Set(segment, data);                 // replaces or appends
//   SegmentEditorData& d = colours.At(segment); // std::out_of_range for a key that is not there

#include "engine/core/TextFormat.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tallowmere::LevelGeneration {

template <class K, class V>
struct SerializableDictionary {
    std::vector<K> keys;
    std::vector<V> values;

    bool ContainsKey(const K& key) const { return Find(key) < keys.size(); }

    // The value of `key`. Throws std::out_of_range "Key {0} not found in SerializableDictionary!".
    V& At(const K& key) {
        const size_t i = Find(key);
        if (i >= keys.size() || i >= values.size()) ThrowMissing(key);
        return values[i];
    }
    const V& At(const K& key) const { return const_cast<SerializableDictionary*>(this)->At(key); }

    // Replaces the value of an existing key, or appends the key and the value.
    void Set(const K& key, V value) {
        const size_t i = Find(key);
        if (i < keys.size()) {
            // Lists of different lengths from content: the value list grows to reach the key.
            if (i >= values.size()) values.resize(i + 1);
            values[i] = std::move(value);
            return;
        }
        // A value list longer than the key list would pair the new key with a stale value.
        values.resize(keys.size());
        keys.push_back(key);
        values.push_back(std::move(value));
    }

    // Defined for the kinds content uses (SerializableDictionary.cpp): template objects to segment
    // editor data, described as SegmentEditorDictionary.
    static void Reflect(Engine::TypeBuilder<SerializableDictionary>& t);

private:
    size_t Find(const K& key) const {
        return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    }
    [[noreturn]] static void ThrowMissing(const K& key) {
        throw std::out_of_range(
            Engine::Text::Format("Key {0} not found in {1}!", KeyText(key), "SerializableDictionary"));
    }
    static std::string KeyText(const K& key) {
        if constexpr (requires { Engine::Text::ToText(key); }) {
            return Engine::Text::ToText(key);
        } else if constexpr (requires { key.Path(); }) {
            // A template: its file, or the scene object used as one.
            if (!key.Path().empty()) return key.Path();
            return key.SceneObject() ? key.SceneObject()->Name() : std::string("null");
        } else {
            return "(key)";
        }
    }
};

} // namespace Tallowmere::LevelGeneration
