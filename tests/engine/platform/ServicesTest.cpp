// Analytics and haptics.

#include "engine/core/Application.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/FileAnalyticsSink.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRecorder.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <nlohmann/json.hpp>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::TempFolder;
using Tallowmere::Testing::WorldFixture;

namespace {

// Exercises the static Analytics and Haptics interfaces and checks them through recorders that
// note what was sent, and for analytics also through the lines of a JSON file. Analytics state
// outlives a single test, so the fixture resets it on both sides and points the data path at a
// folder of its own. Events flow from the static call to the recorder and, when saved data is
// kept, to the file.
class AnalyticsTest : public WorldFixture {
protected:
    AnalyticsTest() {
        Analytics::Reset();
        Application::SetDataPath(folder.Path().string());
        Application::SetCanPersistData(true);
    }
    ~AnalyticsTest() override {
        // The destructor body runs before the folder member is destroyed, so the reset happens
        // while the directory still exists. The persistence flag is restored because one test
        // switches it off.
        Analytics::Reset();
        Application::SetCanPersistData(true);
    }
    // A file that doesn't exist reads as empty text and so gives no lines. A newline at the end of
    // the file adds no extra empty entry.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(TempFolder::Read(folder / "analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TempFolder folder;
};

TEST_F(AnalyticsTest, TheFileHoldsOneJsonObjectALine) {
    Analytics::Initialize();
    Step(3);
    Analytics::ProgressionEvent(ProgressionStatus::Start, "World", "0");
    // A raw newline written to the file would split this event over two lines, so it has to be
    // escaped and still parse back to the same text.
    Analytics::ProgressionEvent(ProgressionStatus::Complete, "World", "line\nbreak \"quoted\" ¤");
    // The byte 0xFF never occurs in valid UTF-8, and nlohmann's dump throws on it by default. The
    // event must still arrive as a line that parses.
    Analytics::ProgressionEvent(ProgressionStatus::Fail, "Wörld", std::string("bad \xff utf-8"));
    // A second start appends to the same file.
    Analytics::Reset();
    Analytics::Initialize();
    Analytics::ProgressionEvent(ProgressionStatus::Start, "World", "1");

    auto lines = Lines();
    // One initialize line and three events from the first start, then one of each from the second.
    ASSERT_EQ(lines.size(), 6u);
    std::vector<nlohmann::json> events;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        nlohmann::json e = nlohmann::json::parse(line);
        ASSERT_TRUE(e.is_object());
        EXPECT_TRUE(e["time"].is_string());
        events.push_back(e);
    }
    EXPECT_EQ(events[0]["event"], "initialize");
    EXPECT_EQ(events[1]["status"], "start");
    EXPECT_EQ(events[1]["world"], "World");
    EXPECT_EQ(events[1]["level"], "0");
    EXPECT_EQ(events[1]["frame"], 3);
    EXPECT_EQ(events[2]["status"], "complete");
    EXPECT_EQ(events[2]["level"], "line\nbreak \"quoted\" ¤");
    EXPECT_EQ(events[3]["status"], "fail");
    EXPECT_EQ(events[4]["event"], "initialize");
    EXPECT_EQ(events[5]["level"], "1");
}

TEST_F(AnalyticsTest, EventsBeforeInitialiseWaitAndTheRecorderSeesEverything) {
    AnalyticsRecorder recorder;
    // Held back, not lost: the recorder stays empty until Initialize, which reports itself first
    // and then passes on the waiting event.
    Analytics::ProgressionEvent(ProgressionStatus::Start, "World", "2");
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(Analytics::IsInitialized());
    Analytics::Initialize();
    Analytics::Initialize();
    ASSERT_EQ(recorder.events.size(), 2u) << "initialise once, then the waiting event";
    EXPECT_EQ(recorder.events[0].name, "initialize");
    EXPECT_EQ(recorder.events[1].level, "2");
    EXPECT_EQ(recorder.Count(ProgressionStatus::Start), 1);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(AnalyticsTest, NothingIsWrittenWhenSavedDataIsNotKept) {
    Application::SetCanPersistData(false);
    AnalyticsRecorder recorder;
    Analytics::Initialize();
    Analytics::ProgressionEvent(ProgressionStatus::Fail, "World", "0");
    // Switching persistence off stops only the file; the recorder still receives the event.
    EXPECT_EQ(recorder.Count(ProgressionStatus::Fail), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));
    EXPECT_TRUE(log.Contains("not kept"));
}

using HapticsTest = WorldFixture;

TEST_F(HapticsTest, EveryRequestIsRecordedAndTheSwitchDecidesWhatPlays) {
    HapticsRecorder recorder;
    // Values 0 to 8 are the kinds that play, and 9 is None, which is recorded but not played.
    for (int kind = 0; kind <= 9; ++kind)
        Haptics::Play(static_cast<HapticKind>(kind));
    ASSERT_EQ(recorder.requests.size(), 10u);
    for (int kind = 0; kind < 9; ++kind)
        EXPECT_TRUE(recorder.requests[static_cast<size_t>(kind)].played)
            << HapticKindName(static_cast<HapticKind>(kind));
    EXPECT_FALSE(recorder.requests[9].played) << "None plays nothing";

    Haptics::SetEnabled(false);
    Step();
    Haptics::Play(HapticKind::SoftImpact);
    Haptics::SetEnabled(true);
    Haptics::Play(HapticKind::SoftImpact);
    // One request from the loop, one while disabled and one after enabling again: three recorded,
    // two played.
    EXPECT_EQ(recorder.Count(HapticKind::SoftImpact), 3);
    EXPECT_EQ(recorder.PlayedCount(HapticKind::SoftImpact), 2);
    // Index 10 is the first request after the loop's ten, made one step later.
    EXPECT_EQ(recorder.requests[10].frame, 1u);
    EXPECT_EQ(HapticKindName(HapticKind::RigidImpact), "RigidImpact");
}

} // namespace
