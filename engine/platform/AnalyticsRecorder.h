#pragma once
// Keeps every analytics event in memory, for tests. Attaches itself while it lives.

#include "engine/platform/AnalyticsSink.h"

#include <vector>

namespace Tallowmere::Engine {

class AnalyticsRecorder final : public AnalyticsSink {
public:
    AnalyticsRecorder();
    ~AnalyticsRecorder() override;
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void Write(const AnalyticsEvent& event) override { events.push_back(event); }
    // Progression events with that status.
    int Count(ProgressionStatus status) const;

    std::vector<AnalyticsEvent> events;
};

} // namespace Tallowmere::Engine
