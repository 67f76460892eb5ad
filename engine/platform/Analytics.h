#pragma once
// The analytics service: initialise once, then progression events (status start, complete or fail, a
// world name and a level name). Events go to every attached sink; Initialize attaches the default sink,
// which appends one JSON object a line to analytics.jsonl in the data folder (when saved data is kept).
// Events sent before Initialize wait and go out with it. Process-wide and static.

#include "engine/platform/AnalyticsSink.h"

#include <string_view>

namespace Tallowmere::Engine {

class Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    static void Initialize();
    static bool IsInitialized();
    static void ProgressionEvent(ProgressionStatus status, std::string_view world, std::string_view level);

    static void AddSink(AnalyticsSink* sink);
    static void RemoveSink(AnalyticsSink* sink);
    // Uninitialised again, without the default sink and waiting events (tests, the shell at exit).
    static void Reset();
};

} // namespace Tallowmere::Engine
