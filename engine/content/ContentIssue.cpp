#include "engine/content/ContentIssue.h"

#include "engine/core/Utf8Text.h"

namespace Tallowmere::Engine {

std::string ContentIssue::ToString() const {
    std::string text = file.empty() ? std::string("(content)") : file;
    text += ':';
    text += pointer.empty() ? std::string("/") : pointer;
    text += ": ";
    text += message;
    // File names and messages carry what the files held; a report line is valid UTF-8 whatever that was.
    return Text::EscapeInvalidUtf8(text);
}

} // namespace Tallowmere::Engine
