/*
 * Joins an issue into one line, with "(content)" for an empty file and "/" for an empty pointer.
 */
#include "engine/content/ContentIssue.h"

namespace Tallowmere::Engine {

std::string ContentIssue::ToString() const {
    std::string text = file.empty() ? std::string("(content)") : file;
    text += ':';
    text += pointer.empty() ? std::string("/") : pointer;
    text += ": ";
    text += message;
    return text;
}

} // namespace Tallowmere::Engine
