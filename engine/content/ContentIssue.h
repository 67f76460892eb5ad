#pragma once
// One problem found in content: the file (relative to the content root), the place in it as a JSON pointer
// ("/template/components/1/speed") and what was expected.

#include <string>

namespace Tallowmere::Engine {

struct ContentIssue {
    std::string file;
    std::string pointer;
    std::string message;

    // "levels/level1.json:/scene/0/components/1/speed: expected a number, found the string \"fast\""
    std::string ToString() const;
    friend bool operator==(const ContentIssue&, const ContentIssue&) = default;
};

} // namespace Tallowmere::Engine
