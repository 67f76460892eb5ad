#pragma once
// Text that came from outside (files, file names, the command line) made safe to show: log lines, error
// messages and reports are always valid UTF-8, whatever bytes a damaged file held. Free functions.
//
//   Log::Warning("unknown key " + Text::EscapeInvalidUtf8(name));   // "\xFF" for a stray byte

#include <cstddef>
#include <string>
#include <string_view>

namespace Tallowmere::Engine::Text {

bool IsValidUtf8(std::string_view text);
// Valid UTF-8 passes unchanged; each byte that is not part of a valid sequence (a stray continuation, a
// cut or overlong sequence, a surrogate, a code point above U+10FFFF) becomes the four characters "\xNN".
std::string EscapeInvalidUtf8(std::string_view text);
// The longest start of `text` of at most `maxBytes` bytes that does not end inside a UTF-8 sequence.
std::string_view CutAtCharacter(std::string_view text, size_t maxBytes);

} // namespace Tallowmere::Engine::Text
