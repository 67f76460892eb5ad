#pragma once
// A deep copy in progress (instantiate, clone): which original object became which copy, so that
// references into the copied tree are redirected to the copies while references outside it are kept.

#include <algorithm>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {

class Object;
class TypeRegistry;

class CopyContext {
public:
    explicit CopyContext(const TypeRegistry& types) : m_types(types) {}

    const TypeRegistry& Types() const { return m_types; }

    void Reserve(size_t count) { m_map.reserve(count); }
    void Clear() {
        m_map.clear();
        m_sealed = true;
    }
    void Map(const Object* original, Object* copy) {
        m_map.emplace_back(original, copy);
        m_sealed = false;
    }
    // Makes look-ups fast; called once every copy is made.
    void Seal() {
        std::sort(m_map.begin(), m_map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        m_sealed = true;
    }
    // The copy of `original` when it lies in the copied tree, else `original` itself.
    Object* Redirect(Object* original) const {
        if (!original || m_map.empty()) return original;
        if (!m_sealed) {
            for (const auto& entry : m_map)
                if (entry.first == original) return entry.second;
            return original;
        }
        auto it = std::lower_bound(m_map.begin(), m_map.end(), original,
                                   [](const auto& entry, const Object* key) { return entry.first < key; });
        return (it != m_map.end() && it->first == original) ? it->second : original;
    }
    const std::vector<std::pair<const Object*, Object*>>& Entries() const { return m_map; }

private:
    const TypeRegistry& m_types;
    std::vector<std::pair<const Object*, Object*>> m_map;
    bool m_sealed = true;
};

} // namespace Tallowmere::Engine
