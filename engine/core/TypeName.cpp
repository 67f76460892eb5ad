/*
 * Turns mangled type names into readable text with the demangler of the C++ ABI. The full form is
 * the demangler's own output; the short form strips qualifiers in two passes, first outside
 * brackets, then inside template arguments.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Tallowmere::Engine {

namespace {
std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return (status == 0 && text) ? std::string(text.get()) : std::string(mangled);
}
} // namespace

std::string FullTypeName(const std::type_info& info) {
    return Demangle(info.name());
}

std::string ShortTypeName(const char* mangled) {
    std::string full = Demangle(mangled);
    for (size_t at; (at = full.find("(anonymous namespace)::")) != std::string::npos;)
        full.erase(at, 23);
    // Keep what follows the last "::" outside template arguments and parameter lists.
    int depth = 0;
    size_t tail = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        // For "A::B<C::D>" tail becomes 3 at the first "::"; the second is at depth 1 and is
        // passed over, which leaves "B<C::D>".
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') tail = i + 2;
    }
    std::string name = full.substr(tail);
    // Inside template arguments, drop the qualifiers of every argument too.
    std::string out;
    out.reserve(name.size());
    size_t segmentStart = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // Drops the qualifier written since the last "<", comma or space: "B<C" shrinks to
            // "B<", then "D>" follows.
            out.resize(segmentStart);
            ++i;
            continue;
        }
        out += c;
        if (c == '<' || c == ',' || c == ' ') segmentStart = out.size();
    }
    return out;
}

} // namespace Tallowmere::Engine
