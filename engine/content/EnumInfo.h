#pragma once
// A registered enumeration: content names its values ("Player", "F1"), never their numbers.

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Tallowmere::Engine {

class EnumInfo {
public:
    EnumInfo(std::string name, std::type_index type) : m_name(std::move(name)), m_type(type) {}

    const std::string& Name() const { return m_name; }
    std::type_index Type() const { return m_type; }
    void Add(std::string name, int64_t value) { m_values.emplace_back(std::move(name), value); }
    // False when there is no value of that name.
    bool Find(std::string_view name, int64_t& value) const;
    // The name of a value, or null when it has none.
    const std::string* NameOf(int64_t value) const;
    const std::vector<std::pair<std::string, int64_t>>& Values() const { return m_values; }
    // "A, B or C" (cut when long), for messages.
    std::string ListNames() const;

private:
    std::string m_name;
    std::type_index m_type;
    std::vector<std::pair<std::string, int64_t>> m_values;
};

} // namespace Tallowmere::Engine
