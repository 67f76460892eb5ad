#include "engine/content/IdTable.h"

namespace Tallowmere::Engine {

bool IdTable::Add(std::string id, Object* object) {
    if (m_index.count(id)) return false;
    m_entries.emplace_back(std::move(id), Ref<Object>(object));
    // Rebuild the views when the vector moved its strings.
    if (m_entries.size() == 1 || m_entries.capacity() != m_indexCapacity) {
        m_index.clear();
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_index.emplace(m_entries[i].first, i);
        m_indexCapacity = m_entries.capacity();
    } else {
        m_index.emplace(m_entries.back().first, m_entries.size() - 1);
    }
    return true;
}

Object* IdTable::Find(std::string_view id) const {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : m_entries[it->second].second.Get();
}

bool IdTable::Contains(std::string_view id) const {
    return m_index.count(id) != 0;
}

void IdTable::Clear() {
    m_entries.clear();
    m_index.clear();
    m_indexCapacity = 0;
}

} // namespace Tallowmere::Engine
