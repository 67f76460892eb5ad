#include "framework/Core/Helpers/StringExtensions.h"

#include <stdexcept>

namespace Tallowmere::Core {

std::string StringExtensions::Truncate(std::string_view value, int maxLength) {
    if (maxLength < 0) throw std::out_of_range("maxLength must not be negative");
    if (value.empty()) return std::string(value);
    size_t characters = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(value[i]) & 0xC0u) == 0x80u) continue;
        if (characters == static_cast<size_t>(maxLength)) return std::string(value.substr(0, i));
        ++characters;
    }
    return std::string(value);
}

} // namespace Tallowmere::Core
