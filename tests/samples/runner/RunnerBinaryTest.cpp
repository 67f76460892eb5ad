// The runner sample through the real game binary (`--game runner`), headless with a fixed delta: the bot
// plays every generated level to its finish, going on through the win panel's button; a run left alone
// after the start tap is lost; and `generate-levels` writes the shipped level container again byte for
// byte from the same seed. Each run starts the whole game (about a second headless in a debug build).

#include "tests/apps/GameProcess.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using Tallowmere::Testing::GameProcess;
using Tallowmere::Testing::RunResult;
using Tallowmere::Testing::TempFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr const char* kContainer = "samples/runner/levels/container.json";

class RunnerBinaryTest : public ::testing::Test, public GameProcess {
protected:
    RunnerBinaryTest() : GameProcess(Content::Shipped) {}

    // A headless run of the runner with a fixed 60 Hz delta and its log in run.log.
    RunResult Play(std::vector<std::string> extra) {
        std::vector<std::string> args = {
            "--game", "runner", "--headless", "--fixed-dt", "0.0166667", "--log", Path("run.log").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return Launch(args);
    }
    int Count(const std::string& line) const {
        const std::vector<std::string> lines = LogLines("run.log");
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(RunnerBinaryTest, TheBotFinishesEveryGeneratedLevel) {
    // Four levels of 5 to 11 segments take about 75 seconds of game time with their intros and panels.
    RunResult r = Play({"--bot", "--seconds", "90"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(LogLines("run.log"), Contains("info The bot plays"));
    EXPECT_GE(Count("info level True"), 4) << r.err;
    EXPECT_EQ(Count("info level False"), 0) << r.err;
}

TEST_F(RunnerBinaryTest, ARunnerLeftAloneAfterTheStartLosesTheLevel) {
    // A tap once the intro is over starts the run; nothing after it.
    TempFolder::Write(Path("start.jsonl"), "{\"frame\":240,\"touch\":\"down\",\"id\":0,\"x\":270,\"y\":400}\n"
                                           "{\"frame\":241,\"touch\":\"up\",\"id\":0,\"x\":270,\"y\":400}\n");
    for (const char* level : {"0", "3"}) {
        SCOPED_TRACE(level);
        RunResult r = Play({"--level", level, "--input", Path("start.jsonl").string(), "--seconds", "20"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(Count("info level False"), 1);
        EXPECT_EQ(Count("info level True"), 0);
        EXPECT_EQ(Count("info The runner crashed.") + Count("info The runner fell."), 1);
    }
}

TEST_F(RunnerBinaryTest, TheSameSeedGeneratesTheSameContainer) {
    GameProcess tool(Content::Copy);
    const fs::path container = tool.ContentCopy() / kContainer;
    const std::string shipped = TempFolder::Read(container);
    for (int run = 0; run < 2; ++run) {
        RunResult r = tool.Launch({"generate-levels", "samples/runner/generator.json", "--seed", "1"});
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_THAT(r.out,
                    HasSubstr("4 levels of 11 segment rows written to samples/runner/levels/container.json"));
        EXPECT_EQ(TempFolder::Read(container), shipped) << "run " << run << ": the shipped file is seed 1's";
        EXPECT_EQ(TempFolder::Read(fs::path(container) += ".bak"), shipped) << "the previous file is kept";
    }
    RunResult other = tool.Launch({"generate-levels", "samples/runner/generator.json", "--seed", "2"});
    ASSERT_EQ(other.exitCode, 0) << other.out;
    EXPECT_NE(TempFolder::Read(container), shipped) << "another seed draws other segments";
}

} // namespace
