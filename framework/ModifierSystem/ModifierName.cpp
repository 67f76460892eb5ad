#include "framework/ModifierSystem/ModifierName.h"

#include <memory>
#include <mutex>
#include <ostream>
#include <unordered_map>

namespace Tallowmere::ModifierSystem {

namespace {

// The one copy of every name. Keys view the stored strings, whose heap blocks never move.
class NameTable {
public:
    const std::string* Intern(std::string_view text) {
        std::lock_guard lock(m_mutex);
        auto it = m_names.find(text);
        if (it != m_names.end()) return it->second.get();
        auto stored = std::make_unique<std::string>(text);
        const std::string* result = stored.get();
        m_names.emplace(std::string_view(*result), std::move(stored));
        return result;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<std::string_view, std::unique_ptr<std::string>> m_names;
};

NameTable& Table() {
    // Never destroyed: names may be compared by objects that go after static destruction began.
    static NameTable* table = new NameTable();
    return *table;
}

const std::string* EmptyName() {
    static const std::string* empty = Table().Intern("");
    return empty;
}

} // namespace

ModifierName::ModifierName() : m_text(EmptyName()) {}

ModifierName::ModifierName(std::string_view text)
    : m_text(text.empty() ? EmptyName() : Table().Intern(text)) {}

std::ostream& operator<<(std::ostream& out, const ModifierName& name) {
    return out << name.Text();
}

} // namespace Tallowmere::ModifierSystem
