/*
 * Looks values up by name and names by value, scanning in the order they were added, and lists the
 * names for messages.
 */
#include "engine/content/EnumInfo.h"

namespace Tallowmere::Engine {

bool EnumInfo::Find(std::string_view name, int64_t& value) const {
    for (const auto& [n, v] : m_values) {
        if (n == name) {
            value = v;
            return true;
        }
    }
    return false;
}

const std::string* EnumInfo::NameOf(int64_t value) const {
    // When two names share a value, the first one added wins.
    for (const auto& [n, v] : m_values)
        if (v == value) return &n;
    return nullptr;
}

std::string EnumInfo::ListNames() const {
    std::string text;
    constexpr size_t kShown = 12;
    size_t shown = m_values.size() < kShown ? m_values.size() : kShown;
    for (size_t i = 0; i < shown; ++i) {
        // "or" appears only when the list is complete: three names give "A, B or C", while 13 give
        // twelve names and ", ... (13 names)".
        if (i) text += (i + 1 == shown && shown == m_values.size()) ? " or " : ", ";
        text += m_values[i].first;
    }
    if (shown < m_values.size()) text += ", ... (" + std::to_string(m_values.size()) + " names)";
    return text;
}

} // namespace Tallowmere::Engine
