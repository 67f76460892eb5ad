#include "engine/content/JsonPointer.h"

#include "engine/core/Utf8Text.h"

namespace Tallowmere::Engine {

void JsonPointer::AppendKey(std::string& pointer, std::string_view key) {
    pointer += '/';
    constexpr size_t kShown = 60;
    for (char c : Text::CutAtCharacter(key, kShown)) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            pointer += '?';
        } else {
            pointer += c;
        }
    }
    if (key.size() > kShown) pointer += "...";
}

void JsonPointer::AppendIndex(std::string& pointer, size_t index) {
    pointer += '/';
    pointer += std::to_string(index);
}

std::string JsonPointer::Shorten(std::string_view text) {
    constexpr size_t kShown = 60;
    std::string out(Text::CutAtCharacter(text, kShown));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    if (text.size() > kShown) out += "...";
    return out;
}

} // namespace Tallowmere::Engine
