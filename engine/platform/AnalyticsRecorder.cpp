/*
 * Ties the recorder's place in the analytics sink list to its own lifetime, and counts stored
 * events.
 */
#include "engine/platform/AnalyticsRecorder.h"

#include "engine/platform/Analytics.h"

#include <algorithm>

namespace Tallowmere::Engine {

AnalyticsRecorder::AnalyticsRecorder() {
    Analytics::AddSink(this);
}

AnalyticsRecorder::~AnalyticsRecorder() {
    Analytics::RemoveSink(this);
}

int AnalyticsRecorder::Count(ProgressionStatus status) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [status](const AnalyticsEvent& e) {
        // Status defaults to Start, so without the name check "initialize" would count as a
        // started level.
        return e.name == "progression" && e.status == status;
    }));
}

} // namespace Tallowmere::Engine
