#pragma once
// A problem that a type's own content check finds in a loaded value (TypeBuilder::OnChecked): where it
// is, as a JSON pointer below the value ("/mainMenus/1", or "" for the value itself), and what is wrong.
// check-content reports it at the value's place in its file, like any other problem.

#include <string>
#include <vector>

namespace Tallowmere::Engine {

struct ContentProblem {
    std::string place;
    std::string message;
};

using ContentProblems = std::vector<ContentProblem>;

} // namespace Tallowmere::Engine
