#pragma once
// Parses the text of a content file under limits, so that a hostile file ends in an error within
// bounded time and memory: nesting depth, string length and value count are capped (the file size is
// capped where it is read). A key given twice in one object is an error, never a silent overwrite.

#include "engine/content/JsonAccess.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

struct JsonLimits {
    int maxDepth = 64;
    size_t maxStringBytes = 1024 * 1024;
    size_t maxValues = 1000000;
};

class JsonParser {
public:
    // The parsed document, or null with `error` (the problem) and `pointer` (where it was found; empty for
    // plain syntax errors, whose message gives line and column) filled in.
    static std::unique_ptr<Json> Parse(std::string_view text, std::string& error, std::string& pointer,
                                       const JsonLimits& limits = {});
};

} // namespace Tallowmere::Engine
