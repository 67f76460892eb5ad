// Runs the game binary as a player, a bot or a CI job would, with no display.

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

// The shell's own runs: the engine demo, built when the content folder has no main scene.
class GameBinaryTest : public ::testing::Test, public GameProcess {
protected:
    // With Content::None, Launch points TALLOWMERE_CONTENT_DIR at an empty folder, so these tests
    // do not depend on the shipped levels.
    GameBinaryTest() : GameProcess(Content::None) {}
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
    // The background is the shell's clear colour; the demo's squares are drawn over it.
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
    // Two runs on the same data folder show that the counter is read back and raised, not just
    // written: it must end at 2.
    for (int run = 1; run <= 2; ++run) {
        RunResult r =
            Launch({"--headless", "--frames", "5", "--fixed-dt", "0.02", "--log", Path("run.log").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_THAT(r.err, HasSubstr("Running headless"));
    }
    // The demo only sets its counter; the shell saved it at quit.
    PlayerPrefs::Open(Data().string());
    EXPECT_EQ(PlayerPrefs::GetInt("DemoRuns"), 2);
    // PlayerPrefs is static state of this test process, separate from the child's, so it is closed
    // again before the test goes on.
    PlayerPrefs::Close();

    std::istringstream analytics(TempFolder::Read(Data() / "analytics.jsonl"));
    int lines = 0;
    for (std::string line; std::getline(analytics, line); ++lines) {
        SCOPED_TRACE(line);
        // Parsing without the no-throw flag makes a malformed line throw, which fails the test
        // under the line traced above.
        nlohmann::json event = nlohmann::json::parse(line);
        ASSERT_TRUE(event.is_object());
        // Each run adds an initialize event and then a progression event, so even indices hold the
        // first kind and odd ones the second. Two runs give the four lines expected below, which
        // also shows that the second run appends to the file.
        EXPECT_EQ(event["event"], lines % 2 == 0 ? "initialize" : "progression");
    }
    EXPECT_EQ(lines, 4);

    auto log = LogLines("run.log");
    // Contains compares whole lines here, so the "info " prefix is part of what is checked.
    EXPECT_THAT(log, ::testing::Contains("info Demo run 2"));
    EXPECT_THAT(log, ::testing::Contains("info Ran 5 frames"));
}

TEST_F(GameBinaryTest, ScriptedInputReachesTheGameFrameByFrame) {
    // Frame 5 has no event on purpose, and id 0 is used for two separate touches, so the second
    // one must begin with a new Down.
    TempFolder::Write(Path("input.jsonl"), R"({"frame":2,"touch":"down","id":0,"x":100,"y":200}
{"frame":3,"touch":"move","id":0,"x":110,"y":200}
{"frame":4,"touch":"up","id":0,"x":120,"y":200}
{"frame":6,"touch":"down","id":0,"x":5,"y":6}
{"frame":7,"touch":"up","id":0,"x":5,"y":6}
{"frame":8,"key":"F4","down":true}
{"frame":9,"key":"F4","down":false}
{"frame":10,"key":"Escape","down":true}
)");
    RunResult r = Launch({"--headless", "--input", Path("input.jsonl").string(), "--fixed-dt", "0.02",
                          "--log", Path("run.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> frames;
    // Dropping five characters removes "info ", so "info Frame 2: ..." is compared as "Frame 2:
    // ...".
    for (const std::string& line : LogLines("run.log"))
        if (line.starts_with("info Frame ")) frames.push_back(line.substr(5));
    // ElementsAre demands exactly these lines in this order, so a stray report for the empty frame
    // 5 would fail too. A "move" in the script reaches the game as Held.
    EXPECT_THAT(frames,
                ::testing::ElementsAre(
                    "Frame 2: touch 0 Down at (100.00, 200.00)", "Frame 3: touch 0 Held at (110.00, 200.00)",
                    "Frame 4: touch 0 Up at (120.00, 200.00)", "Frame 6: touch 0 Down at (5.00, 6.00)",
                    "Frame 7: touch 0 Up at (5.00, 6.00)", "Frame 8: key F4 down", "Frame 9: key F4 up",
                    "Frame 10: key Escape down", "Frame 10: paused"))
        << "Escape quits the demo after frame 10; the game hears pause before quitting";
}

TEST_F(GameBinaryTest, ARecordedRunReplaysExactly) {
    TempFolder::Write(Path("input.jsonl"), R"({"frame":3,"touch":"down","id":0,"x":10,"y":20}
{"frame":5,"touch":"up","id":0,"x":30,"y":40}
{"frame":7,"focus":false}
{"frame":7,"focus":true}
)");
    // The first run takes its clock from the machine, as a person playing does; the recording keeps it.
    RunResult first =
        Launch({"--headless", "--input", Path("input.jsonl").string(), "--record", Path("rec.jsonl").string(),
                "--frames", "20", "--log", Path("first.log").string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    InputScript recording = InputScript::Load(Path("rec.jsonl").string());
    EXPECT_TRUE(recording.HasDeltas());
    // The run lasted 20 frames, and the recording puts the quit on the frame after the last, 21.
    EXPECT_EQ(recording.QuitFrame(), 21u);
    // No --seed was given, so the recording must carry the seed that the run picked, or a replay
    // could not repeat it.
    ASSERT_TRUE(recording.Header().seed);

    // No seed, clock or frame count is passed: those must come from the recording. The replay runs
    // offscreen although the first run was headless, and its separate data folder lets the last
    // check see whether preferences were written.
    RunResult replay = Launch({"--offscreen", "--input", Path("rec.jsonl").string(), "--data-dir",
                               Path("other-data").string(), "--log", Path("replay.log").string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    // Keeps the lines that should match between the runs and leaves the others out of the
    // comparison, since the two use different modes and folders.
    auto gameLines = [&](const std::string& name) {
        std::vector<std::string> lines;
        for (const std::string& line : LogLines(name))
            if (line.find("Frame ") != std::string::npos || line.find("Demo run") != std::string::npos ||
                line.find("Ran ") != std::string::npos || line.find("seed") != std::string::npos)
                lines.push_back(line);
        return lines;
    };
    EXPECT_EQ(gameLines("replay.log"), gameLines("first.log"));
    EXPECT_THAT(gameLines("replay.log"), ::testing::Contains("info Ran 20 frames"));
    EXPECT_FALSE(fs::exists(Path("other-data") / "prefs.json")) << "a replay keeps no progress";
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
    // Launch appends --data-dir and a folder to each case, so the bare --fixed-dt is not last on
    // the command line: the word after it is another option, not a number.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fly"}, "unknown option"},
        {{"--frames", "many"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--fixed-dt"}, "--fixed-dt"},
        {{"--headless", "--offscreen"}, "choose one"},
        {{"--input", Path("damaged.jsonl").string()}, "damaged.jsonl:3: unknown field \"tuch\""},
        {{"--input", Path("missing.jsonl").string()}, "cannot be read"},
        {{"--log", Path("no-such-folder/run.log").string()}, "log file"},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        RunResult r = Launch(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_THAT(r.err, HasSubstr(expected));
        // Errors belong on stderr alone; the help text below, which was asked for, goes to stdout
        // with exit code 0.
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_THAT(Launch({"--fly"}).err, HasSubstr("usage:"));
    RunResult help = Launch({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--screenshot FILE"));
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
