#pragma once
// Reports an authored reference that is missing (never set, or its object destroyed) once per component and
// reference, so that a level with a forgotten reference costs one warning instead of one per frame, and the
// code that needs it skips that step instead of reaching through it. Each component that may report keeps
// one as a member:
//
//   MissingReferenceLog m_missing;
//   if (!m_missing.Check(static_cast<bool>(_renderer), *this, "_renderer", "it is never seen")) return;
//   if (!input) m_missing.Report(*this, "input manager", "touches do nothing");
//
// The warning reads "<Type> on '<object>' has no <reference>: <consequence>".

#include <string>
#include <vector>

namespace Tallowmere::Engine {
class Component;
}

namespace Tallowmere::Game {

class MissingReferenceLog {
public:
    // Returns `present`; when it is false, reports `reference` (the first time only).
    bool Check(bool present, const Engine::Component& owner, const char* reference, const char* consequence);
    // Logs the warning for `reference` the first time it is reported.
    void Report(const Engine::Component& owner, const char* reference, const char* consequence);

private:
    std::vector<std::string> m_reported;
};

} // namespace Tallowmere::Game
