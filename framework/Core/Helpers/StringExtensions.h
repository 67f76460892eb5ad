#pragma once

#include <string>
#include <string_view>

namespace Tallowmere::Core {

// Text helpers. Texts are UTF-8; lengths count characters (code points), so a cut never splits one.
class StringExtensions {
public:
    // The first maxLength characters; an empty value or one not longer than maxLength unchanged.
    // Throws std::out_of_range for a negative maxLength.
    static std::string Truncate(std::string_view value, int maxLength);
};

} // namespace Tallowmere::Core
