#include "framework/Core/Helpers/Hash128.h"

namespace Tallowmere::Core {

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        text[static_cast<size_t>(15 - i)] = kDigits[(high >> (4 * i)) & 0xF];
        text[static_cast<size_t>(31 - i)] = kDigits[(low >> (4 * i)) & 0xF];
    }
    return text;
}

} // namespace Tallowmere::Core
