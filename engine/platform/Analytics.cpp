/*
 * Stamps analytics events and passes them to the attached sinks, keeping the sinks and the waiting
 * events in one static state. An event gets its frame and UTC time when it is made, then goes out
 * at once or, before initialisation, joins the waiting list. Initialize attaches the file sink
 * first, sends its own event, then drains the list, so sinks see "initialize" before the older
 * events that waited.
 */
#include "engine/platform/Analytics.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FileAnalyticsSink.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

namespace Tallowmere::Engine {

namespace {

struct AnalyticsState {
    bool initialized = false;
    std::unique_ptr<FileAnalyticsSink> fileSink;
    std::vector<AnalyticsSink*> sinks;
    std::vector<AnalyticsEvent> waiting;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

AnalyticsEvent Stamped(AnalyticsEvent event) {
    event.frame = Time::FrameCount();
    event.time = UtcNow();
    return event;
}

void Send(const AnalyticsEvent& event) {
    // A sink may remove itself while it writes.
    std::vector<AnalyticsSink*> sinks = State().sinks;
    for (AnalyticsSink* sink : sinks)
        sink->Write(event);
}

} // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    return "start";
}

void Analytics::Initialize() {
    AnalyticsState& s = State();
    // A repeated call changes nothing, so the default sink is attached once and "initialize" goes
    // out once until Reset.
    if (s.initialized) return;
    s.initialized = true;
    if (Application::CanPersistData()) {
        auto path = std::filesystem::path(Application::DataPath()) / kFileName;
        s.fileSink = std::make_unique<FileAnalyticsSink>(path.string());
        if (s.fileSink->IsOpen()) {
            s.sinks.push_back(s.fileSink.get());
        } else {
            s.fileSink.reset();
        }
    } else {
        Log::Info("Analytics events are not kept in this run.");
    }
    AnalyticsEvent init;
    init.name = "initialize";
    Send(Stamped(init));
    std::vector<AnalyticsEvent> waiting;
    // The swap empties the shared list and gives the loop its own, which a sink calling Reset
    // cannot clear during the walk.
    waiting.swap(s.waiting);
    for (const AnalyticsEvent& e : waiting)
        Send(e);
}

bool Analytics::IsInitialized() {
    return State().initialized;
}

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view world, std::string_view level) {
    AnalyticsEvent e;
    e.name = "progression";
    e.status = status;
    e.world = std::string(world);
    e.level = std::string(level);
    e = Stamped(std::move(e));
    if (!State().initialized) {
        State().waiting.push_back(std::move(e));
        return;
    }
    Send(e);
}

void Analytics::AddSink(AnalyticsSink* sink) {
    // A sink added twice is written to twice per event; RemoveSink takes out both entries.
    if (sink) State().sinks.push_back(sink);
}

void Analytics::RemoveSink(AnalyticsSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Analytics::Reset() {
    AnalyticsState& s = State();
    // The list holds raw pointers, so the file sink leaves it before it is freed. Sinks added
    // through AddSink stay attached.
    if (s.fileSink) RemoveSink(s.fileSink.get());
    s.fileSink.reset();
    s.initialized = false;
    s.waiting.clear();
}

} // namespace Tallowmere::Engine
