#pragma once
// Failed writes of saved data (the preference store, data files, the analytics log), reported once per
// kind of failure and then counted. A full disk fails every save and every event, and an error line for
// each would bury the log; the first one says what happened, the count says how often it went on. The
// app shell logs the counts when the run ends. Process-wide and static.
//
//   if (!ok) WriteFailures::Report("saving the preferences", reason,
//                                  "Could not save the preferences to " + path + ": " + reason);

#include <cstddef>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

class WriteFailures {
public:
    // Logs `message` as an error the first time `what` fails for `reason`; later ones are only counted.
    // Returns whether it logged.
    static bool Report(std::string_view what, std::string_view reason, std::string_view message);
    // Failures of `what` since the last Reset, logged or counted.
    static size_t Count(std::string_view what);
    // One line for each kind that failed more than once ("Saving the preferences failed 458 more times
    // (reason)"), then forgets them.
    static void Summarise();
    static void Reset();
};

} // namespace Tallowmere::Engine
