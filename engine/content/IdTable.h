#pragma once
// The local ids of one content file ("$id"): objects, components or data assets that references of the
// same file name. Ids of objects inside a template instance are reached as "instanceId/innerId".

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tallowmere::Engine {

class IdTable {
public:
    // False when the id is taken already.
    bool Add(std::string id, Object* object);
    // The object, or null when the id is unknown or its object is gone.
    Object* Find(std::string_view id) const;
    bool Contains(std::string_view id) const;
    // In the order they were added.
    const std::vector<std::pair<std::string, Ref<Object>>>& Entries() const { return m_entries; }
    size_t Count() const { return m_entries.size(); }
    void Clear();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    std::vector<std::pair<std::string, Ref<Object>>> m_entries;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> m_index;
};

} // namespace Tallowmere::Engine
