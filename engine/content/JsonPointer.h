#pragma once
// JSON pointers (RFC 6901) for error messages: "/scene/0/components/1/speed".

#include <cstddef>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

class JsonPointer {
public:
    // Appends "/key" with '~' and '/' escaped; overlong keys are cut so that messages stay bounded.
    static void AppendKey(std::string& pointer, std::string_view key);
    static void AppendIndex(std::string& pointer, size_t index);
    // A key or text cut to a readable length for messages.
    static std::string Shorten(std::string_view text);
};

} // namespace Tallowmere::Engine
