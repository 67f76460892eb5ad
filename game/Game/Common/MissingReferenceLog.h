#pragma once

#include <string>
#include <vector>

namespace Tallowmere::Engine {
class Component;
}

namespace Tallowmere::Game {

// Reports an authored reference that is missing (never set, or its object destroyed) once per owner and
// field, so that a level with a forgotten reference costs one warning instead of one per frame, and the
// code that needs it skips that step instead of reaching through it. Each component keeps its own.
class MissingReferenceLog {
public:
    // Returns `present`. When it is false, the first time for `field` logs the warning
    // "<Type> on '<object>' has no <field>: <consequence>".
    bool Check(bool present, const Engine::Component& owner, const char* field, const char* consequence);

    // Whether the warning for `field` has been logged.
    bool HasReported(const char* field) const;

private:
    std::vector<std::string> m_reported;
};

} // namespace Tallowmere::Game
