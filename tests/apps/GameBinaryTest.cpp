// Runs the game binary as a player, a bot or a CI job would, with no display.

#include "engine/core/Utf8Text.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Image.h"
#include "tests/apps/GameProcess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::GameProcess;
using Tallowmere::Testing::RunResult;
using Tallowmere::Testing::TempFolder;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// The shell's own behaviour, seen through the game with the shipped content. Each run starts the whole game
// (about half a second headless; offscreen, Mesa's software renderer draws every frame, a second or more).
class GameBinaryTest : public ::testing::Test, public GameProcess {
protected:
    GameBinaryTest() : GameProcess(Content::Shipped) {}

    // A tap on the start screen where no button is: it starts the run of any level.
    static std::string TapToStart(int down, int up) {
        return "{\"frame\":" + std::to_string(down) + ",\"touch\":\"down\",\"id\":0,\"x\":270,\"y\":700}\n" +
               "{\"frame\":" + std::to_string(up) + ",\"touch\":\"up\",\"id\":0,\"x\":270,\"y\":700}\n";
    }
    std::vector<nlohmann::json> Analytics(const fs::path& data) const {
        std::vector<nlohmann::json> events;
        for (const std::string& line : Lines(data / "analytics.jsonl"))
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
};

TEST_F(GameBinaryTest, AnOffscreenScreenshotNeedsNoDisplay) {
    // This run lacks --headless, so Launch also turns leak detection off for it.
    RunResult r =
        Launch({"--offscreen", "--screenshot", Path("out.png").string(), "--frames", "30", "--seed", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Image shot;
    std::string error;
    ASSERT_TRUE(Image::LoadPng(Path("out.png").string(), shot, &error)) << error;
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    // The frame was drawn: the level, the player and the start screen over the sky.
    const uint32_t background = shot.GetPixel(0, 0);
    // The low byte of a pixel is its alpha and the 24 bits above it are the colour, which is why
    // the next check shifts by 8 before comparing with black.
    EXPECT_EQ(background & 0xFFu, 0xFFu) << "screenshots are opaque";
    EXPECT_NE(background >> 8, 0u) << "not black: the frame was cleared";
    int other = 0;
    // Samples one pixel in four each way, 135 by 240 or 32400 in total, and counts those unlike
    // the corner pixel. More than 100 must differ, so a frame that was only cleared fails.
    for (int y = 0; y < shot.Height(); y += 4)
        for (int x = 0; x < shot.Width(); x += 4)
            other += shot.GetPixel(x, y) != background;
    EXPECT_GT(other, 100);
    EXPECT_THAT(r.err, HasSubstr("Screenshot of frame 30"));
}

// Neither --headless nor --offscreen is passed. Launch has removed the display variables from the
// child's environment, so the game has to choose offscreen rendering by itself and say so.
TEST_F(GameBinaryTest, WithoutADisplayTheGameRunsOffscreenAndRepeatsUnderASeed) {
    ASSERT_EQ(Launch({"--screenshot", Path("a.png").string(), "--frames", "12", "--fixed-dt", "0.02",
                      "--seed", "9"})
                  .exitCode,
              0);
    // Both runs share one data folder, so this one starts from whatever the first saved there; the
    // picture must still be the same.
    RunResult r = Launch(
        {"--screenshot", Path("b.png").string(), "--frames", "12", "--fixed-dt", "0.02", "--seed", "9"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.err, HasSubstr("running offscreen"));
    Image a, b;
    ASSERT_TRUE(Image::LoadPng(Path("a.png").string(), a));
    ASSERT_TRUE(Image::LoadPng(Path("b.png").string(), b));
    EXPECT_EQ(a.Pixels(), b.Pixels()) << "same seed, same clock: the same picture";
}

TEST_F(GameBinaryTest, AHeadlessRunSavesAtQuitAndWritesAnalyticsLines) {
    TempFolder::Write(Path("tap.jsonl"), TapToStart(2, 3));
    // The first run starts at the third level and the game stores it; the second starts where the first
    // left off, so it read what the shell saved at quit.
    for (const std::vector<std::string>& start : {std::vector<std::string>{"--level", "2"}, {}}) {
        std::vector<std::string> args = {"--headless",
                                         "--frames",
                                         "5",
                                         "--fixed-dt",
                                         "0.02",
                                         "--input",
                                         Path("tap.jsonl").string(),
                                         "--log",
                                         Path("run.log").string()};
        args.insert(args.end(), start.begin(), start.end());
        RunResult r = Launch(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_THAT(r.err, HasSubstr("Running headless"));
    }
    PlayerPrefs::Open(Data().string());
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
    PlayerPrefs::Close();

    const std::vector<nlohmann::json> events = Analytics(Data());
    ASSERT_EQ(events.size(), 4u);
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(events[i].dump());
        ASSERT_TRUE(events[i].is_object());
        EXPECT_EQ(events[i]["event"], i % 2 == 0 ? "initialize" : "progression");
        if (i % 2 == 1) {
            EXPECT_EQ(events[i]["level"], "2");
        }
    }
    EXPECT_THAT(LogLines("run.log"), ::testing::Contains("info Ran 5 frames"));
}

TEST_F(GameBinaryTest, ScriptedInputReachesTheGameFrameByFrame) {
    // Touches and keys on the frames the file gives them: the tap on frame 2 starts the run, F4 restarts
    // the level, F12 (the game's exit key) ends the run after frame 10.
    TempFolder::Write(Path("input.jsonl"), R"({"frame":2,"touch":"down","id":0,"x":270,"y":700}
{"frame":3,"touch":"move","id":0,"x":280,"y":700}
{"frame":4,"touch":"up","id":0,"x":290,"y":700}
{"frame":6,"touch":"down","id":0,"x":5,"y":6}
{"frame":7,"touch":"up","id":0,"x":5,"y":6}
{"frame":8,"key":"F4","down":true}
{"frame":9,"key":"F4","down":false}
{"frame":10,"key":"F12","down":true}
)");
    RunResult r = Launch({"--headless", "--input", Path("input.jsonl").string(), "--fixed-dt", "0.02",
                          "--record", Path("rec.jsonl").string(), "--log", Path("run.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<nlohmann::json> events = Analytics(Data());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["status"], "start");
    EXPECT_EQ(events[1]["frame"], 2) << "the run starts on the frame of the first touch";
    EXPECT_THAT(LogLines("run.log"), ::testing::Contains("info Ran 10 frames"));

    // The world got each event on its frame, as the recording of the run shows.
    const InputScript recording = InputScript::Load(Path("rec.jsonl").string());
    const InputScript script = InputScript::Load(Path("input.jsonl").string());
    std::vector<std::string> recorded, scripted;
    for (const InputEvent& e : recording.Events())
        recorded.push_back(e.ToJsonLine());
    for (const InputEvent& e : script.Events())
        scripted.push_back(e.ToJsonLine());
    EXPECT_EQ(recorded, scripted);
    EXPECT_EQ(recording.QuitFrame(), 11u);
}

TEST_F(GameBinaryTest, ARecordedRunReplaysExactly) {
    TempFolder::Write(Path("input.jsonl"), TapToStart(3, 5) + R"({"frame":7,"focus":false}
{"frame":7,"focus":true}
)");
    // The first run takes its clock from the machine, as a person playing does; the recording keeps it.
    RunResult first = Launch({"--offscreen", "--input", Path("input.jsonl").string(), "--record",
                              Path("rec.jsonl").string(), "--frames", "20", "--screenshot",
                              Path("first.png").string(), "--log", Path("first.log").string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    InputScript recording = InputScript::Load(Path("rec.jsonl").string());
    EXPECT_TRUE(recording.HasDeltas());
    EXPECT_EQ(recording.QuitFrame(), 21u);
    ASSERT_TRUE(recording.Header().seed);

    RunResult replay = Launch({"--offscreen", "--input", Path("rec.jsonl").string(), "--data-dir",
                               Path("other-data").string(), "--screenshot", Path("replay.png").string(),
                               "--log", Path("replay.log").string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    auto gameLines = [&](const std::string& name) {
        std::vector<std::string> lines;
        for (const std::string& line : LogLines(name))
            if (line.find("Ran ") != std::string::npos || line.find("seed") != std::string::npos ||
                line.find("Screenshot") != std::string::npos)
                lines.push_back(line.substr(0, line.find(" saved to ")));
        return lines;
    };
    EXPECT_EQ(gameLines("replay.log"), gameLines("first.log"));
    EXPECT_THAT(gameLines("replay.log"), ::testing::Contains("info Ran 20 frames"));
    Image a, b;
    ASSERT_TRUE(Image::LoadPng(Path("first.png").string(), a));
    ASSERT_TRUE(Image::LoadPng(Path("replay.png").string(), b));
    EXPECT_EQ(a.Pixels(), b.Pixels()) << "the replay ends on the same picture, frame for frame";
    EXPECT_FALSE(fs::exists(Path("other-data") / "prefs.json")) << "a replay keeps no progress";
}

TEST_F(GameBinaryTest, WithoutItsMainSceneTheGameSaysSoAndStops) {
    GameProcess empty(Content::None);
    RunResult r = empty.Launch({"--headless", "--frames", "3"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(r.err, HasSubstr("the game's content could not be built: scenes/main.json"));
    EXPECT_THAT(r.err, ::testing::Not(HasSubstr("Ran ")));
}

TEST_F(GameBinaryTest, SecondsOfAVirtualClockEndTheRun) {
    // Steps of 0.05 s reach 1 s after 20 frames, however long the run takes on the real clock.
    RunResult r = Launch({"--headless", "--seconds", "1", "--fixed-dt", "0.05"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.err, HasSubstr("Ran 20 frames"));
}

TEST_F(GameBinaryTest, BadCommandLinesAndInputFilesExitWithTwo) {
    TempFolder::Write(Path("damaged.jsonl"),
                      "{\"frame\":1,\"key\":\"A\",\"down\":true}\n\n{\"frame\":2,\"tuch\":1}\n");
    TempFolder::Write(Path("bytes.jsonl"), "{\"frame\":1,\"key\":\"\xff\xfe\",\"down\":true}\n");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fly"}, "unknown option"},
        {{"--frames", "many"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--fixed-dt"}, "--fixed-dt"},
        // A frame of a nanosecond would never reach the end of a second; one of minutes is no frame.
        {{"--headless", "--fixed-dt", "1e-9", "--seconds", "1"}, "--fixed-dt needs seconds from 0.0001 to 1"},
        {{"--headless", "--fixed-dt", "2", "--frames", "3"}, "--fixed-dt needs seconds from 0.0001 to 1"},
        {{"--headless", "--offscreen"}, "choose one"},
        {{"--input", Path("damaged.jsonl").string()}, "damaged.jsonl:3: unknown field \"tuch\""},
        {{"--input", Path("missing.jsonl").string()}, "cannot be read"},
        {{"--input", folder.Path().string()}, "it is a folder, not a file"},
        {{"--input", Path("bytes.jsonl").string()}, "bytes.jsonl:1: "},
        {{"--log", Path("no-such-folder/run.log").string()}, "log file"},
        {{"--headless", "--frames", "3", "--level", "99"}, "level 99 is out of range: the game has 20 levels (--level 0 to 19)"},
        {{"--window", "--frames", "3"}, "--window needs a display"},
        {{"check-content", "--bogus"}, "unknown option \"--bogus\""},
        {{"check-content", Path("no-such-content").string()}, "is not a folder"},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        RunResult r = Launch(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_THAT(r.err, HasSubstr(expected));
        EXPECT_TRUE(Text::IsValidUtf8(r.err)) << "error texts are valid UTF-8 whatever the files held";
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_THAT(Launch({"--fly"}).err, HasSubstr("usage:"));
    EXPECT_THAT(Launch({"check-content", "--bogus"}).err, HasSubstr("usage: "));
    RunResult help = Launch({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--screenshot FILE"));
    EXPECT_THAT(help.out, HasSubstr("check-content [DIR]"));
    RunResult checkHelp = Launch({"check-content", "--help"});
    EXPECT_EQ(checkHelp.exitCode, 0);
    EXPECT_THAT(checkHelp.out, HasSubstr("usage: "));
}

TEST_F(GameBinaryTest, ASecondInstanceOnTheSameDataFolderRunsWithoutSaving) {
    // This test holds the data folder, as a first instance of the game would.
    ASSERT_TRUE(DataFiles::UseFolder(Data()));
    RunResult second = Launch({"--headless", "--frames", "3", "--level", "2"});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.err, HasSubstr("is in use by another instance of the game (process " +
                                      std::to_string(::getpid()) + "); this one runs without saving"));
    EXPECT_FALSE(fs::exists(Data() / "prefs.json"));
    EXPECT_FALSE(fs::exists(Data() / "analytics.jsonl"));

    DataFiles::ReleaseFolder();
    RunResult alone = Launch({"--headless", "--frames", "3", "--level", "2"});
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    PlayerPrefs::Open(Data().string());
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
    PlayerPrefs::Close();
}

TEST_F(GameBinaryTest, AReplayCanKeepItsResultToCompare) {
    // A run that earns progress, recorded; its replay normally keeps nothing, and with --keep-progress
    // writes the same saved state into the folder it is given.
    TempFolder::Write(Path("tap.jsonl"), TapToStart(2, 3));
    RunResult first = Launch({"--headless", "--fixed-dt", "0.02", "--frames", "30", "--level", "1", "--input",
                              Path("tap.jsonl").string(), "--record", Path("rec.jsonl").string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    RunResult plain = Launch(
        {"--headless", "--input", Path("rec.jsonl").string(), "--data-dir", Path("plain-replay").string()});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_FALSE(fs::exists(Path("plain-replay") / "prefs.json"));

    RunResult kept = Launch({"--headless", "--input", Path("rec.jsonl").string(), "--data-dir",
                             Path("kept-replay").string(), "--keep-progress"});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    ASSERT_TRUE(fs::exists(Path("kept-replay") / "prefs.json"));
    PlayerPrefs::Open(Data().string());
    const PreferenceMap original = PlayerPrefs::Snapshot();
    PlayerPrefs::Open(Path("kept-replay").string());
    const PreferenceMap replayed = PlayerPrefs::Snapshot();
    PlayerPrefs::Close();
    EXPECT_FALSE(original.empty());
    EXPECT_EQ(replayed, original) << "the replay saved what the recorded run saved";
    EXPECT_EQ(Analytics(Path("kept-replay")).size(), Analytics(Data()).size());
}

TEST_F(GameBinaryTest, AnUnwritableDataFolderIsReportedAndTheGameStillRuns) {
    // A regular file stands where a parent folder is needed, so the data folder below it cannot be
    // created.
    TempFolder::Write(Path("plain-file"), "x");
    RunResult r = Launch({"--headless", "--frames", "3", "--data-dir", Path("plain-file/data").string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.err, HasSubstr("progress will not be kept"));
    EXPECT_THAT(r.err, HasSubstr("Ran 3 frames"));
}

} // namespace
