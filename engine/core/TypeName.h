#pragma once
// Readable type names for log lines.

#include <string>
#include <typeinfo>

namespace Tallowmere::Engine {

// The demangled name without namespaces or template arguments' namespaces ("HammerThrower").
std::string ShortTypeName(const char* mangled);
inline std::string ShortTypeName(const std::type_info& info) {
    return ShortTypeName(info.name());
}
// The full demangled name ("Tallowmere::Game::HammerThrower").
std::string FullTypeName(const std::type_info& info);

} // namespace Tallowmere::Engine
