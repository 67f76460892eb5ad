/*
 * Keeps entries in the order they were added and finds them through a hash index from id to
 * position.
 */
#include "engine/content/IdTable.h"

namespace Tallowmere::Engine {

bool IdTable::Add(std::string id, Object* object) {
    if (m_index.find(std::string_view(id)) != m_index.end()) return false;
    // Must come before the entry is added: the current size is the new entry's position, and `id`
    // is moved away below.
    m_index.emplace(id, m_entries.size());
    m_entries.emplace_back(std::move(id), Ref<Object>(object));
    return true;
}

Object* IdTable::Find(std::string_view id) const {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : m_entries[it->second].second.Get();
}

bool IdTable::Contains(std::string_view id) const {
    return m_index.find(id) != m_index.end();
}

void IdTable::Clear() {
    m_entries.clear();
    m_index.clear();
}

} // namespace Tallowmere::Engine
