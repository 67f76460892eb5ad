// Analytics and haptics.

#include "engine/core/Application.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/FileAnalyticsSink.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRecorder.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include "engine/platform/WriteFailures.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::TempFolder;
using Tallowmere::Testing::WorldFixture;

namespace fs = std::filesystem;

namespace {

// In a child process: a mount namespace of its own (a user namespace too when not privileged) with a
// 16 KiB tmpfs on `where`. False when the system allows neither.
bool MountSmallDisk(const fs::path& where) {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        TempFolder::Write("/proc/self/setgroups", "deny");
        TempFolder::Write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        TempFolder::Write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=16k") == 0;
}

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

// Every line of an analytics file is one whole JSON object; the parse fails the test otherwise.
void ExpectWholeLines(const std::string& text) {
    EXPECT_TRUE(text.empty() || text.back() == '\n') << "the file ends inside a line";
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        SCOPED_TRACE(line);
        EXPECT_NO_THROW(EXPECT_TRUE(nlohmann::json::parse(line).is_object()));
    }
}

TEST_F(AnalyticsTest, AWriteCutShortByAFullDiskLeavesOnlyWholeLines) {
    // The disk takes `room` more bytes, then says it is full: each event finds it full part way through.
    size_t room = SIZE_MAX;
    auto disk = [&](int fd, const void* bytes, size_t count) -> ssize_t {
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        ssize_t n = ::write(fd, bytes, std::min(count, room));
        if (n > 0 && room != SIZE_MAX) room -= static_cast<size_t>(n);
        return n;
    };
    WriteFailures::Reset();
    FileAnalyticsSink sink((folder / "analytics.jsonl").string(), disk);
    AnalyticsEvent event;
    event.name = "progression";
    event.world = "World";
    event.level = "1";
    sink.Write(event);
    for (int i = 0; i < 20; ++i) {
        room = 17 + static_cast<size_t>(i); // a short write, then no space
        sink.Write(event);
    }
    room = SIZE_MAX;
    event.level = "2";
    sink.Write(event);

    const std::string text = TempFolder::Read(folder / "analytics.jsonl");
    ExpectWholeLines(text);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << "the events that did not fit are not in the file at all";
    EXPECT_EQ(nlohmann::json::parse(lines[1])["level"], "2");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << "one line for twenty failures of one kind";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No space left on device"));
    EXPECT_EQ(WriteFailures::Count(FileAnalyticsSink::kFailureKind), 20u);
    WriteFailures::Summarise();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Appending analytics events failed 19 more times"));
}

TEST_F(AnalyticsTest, ARealFullDiskLeavesOnlyWholeLines) {
    // A 16 KiB tmpfs in a mount namespace of a child process (skipped where namespaces are not allowed).
    const fs::path mountPoint = folder / "small-disk";
    fs::create_directories(mountPoint);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        if (!MountSmallDisk(mountPoint)) ::_exit(77);
        WriteFailures::Reset();
        MemoryLogSink childLog;
        Analytics::Reset();
        Application::SetDataPath(mountPoint.string());
        Application::SetCanPersistData(true);
        Analytics::Initialize();
        for (int i = 0; i < 1000; ++i)
            Analytics::ProgressionEvent(ProgressionStatus::Complete, "World", "level " + std::to_string(i));
        Analytics::Reset();
        std::string report = TempFolder::Read(mountPoint / "analytics.jsonl");
        report = std::to_string(childLog.CountLevel(LogLevel::Error)) + " " +
                 std::to_string(WriteFailures::Count(FileAnalyticsSink::kFailureKind)) + "\n" + report;
        if (::write(pipeFds[1], report.data(), report.size()) != static_cast<ssize_t>(report.size()))
            ::_exit(3);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace for a small tmpfs here";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const size_t header = report.find('\n');
    ASSERT_NE(header, std::string::npos);
    int errors = 0;
    size_t failures = 0;
    ASSERT_EQ(std::sscanf(report.c_str(), "%d %zu", &errors, &failures), 2);
    const std::string text = report.substr(header + 1);
    ExpectWholeLines(text);
    EXPECT_GT(failures, 0u) << "the disk did fill up";
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 1001);
    EXPECT_EQ(errors, 1);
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
