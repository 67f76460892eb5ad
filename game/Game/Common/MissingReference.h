#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace Tallowmere::Game {

// Reports an authored reference that is not there, once per component and reference: the component skips
// what needed it and goes on. Each component keeps one flag per reference it may report.
class MissingReference {
public:
    // Logs "<Type> on '<object>' has no <what>: <consequence>" the first time `reported` is false.
    static void Report(const Engine::Component* owner, bool& reported, std::string_view what,
                       std::string_view consequence);
    // The warning's text.
    static std::string Describe(const Engine::Component* owner, std::string_view what,
                                std::string_view consequence);
};

} // namespace Tallowmere::Game
