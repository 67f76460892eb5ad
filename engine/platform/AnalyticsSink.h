#pragma once
// Where analytics events go: the file of the data folder by default, a recorder in tests. Sinks are not
// owned by Analytics; remove one before it is destroyed.

#include <cstdint>
#include <string>

namespace Tallowmere::Engine {

enum class ProgressionStatus : uint8_t { Start, Complete, Fail };

// "start", "complete", "fail".
const char* ProgressionStatusName(ProgressionStatus status);

struct AnalyticsEvent {
    // "initialize" or "progression".
    std::string name;
    ProgressionStatus status = ProgressionStatus::Start;
    std::string world;
    std::string level;
    // The frame it was sent in, and the wall clock (UTC, ISO 8601).
    uint64_t frame = 0;
    std::string time;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsEvent& event) = 0;
};

} // namespace Tallowmere::Engine
