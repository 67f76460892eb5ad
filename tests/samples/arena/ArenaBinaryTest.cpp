// The arena as a person or CI plays it: the real binary, headless, 60 frames a second of virtual time.
// The bot plays through the keys and wins; nobody at the keys loses; a recorded run replays to the same
// log. Each run plays a minute or two of game time in a few seconds.

#include "tests/apps/GameProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::Not;

namespace Tallowmere::Testing {
namespace {

class ArenaBinaryTest : public ::testing::Test, public GameProcess {
protected:
    ArenaBinaryTest() : GameProcess(Content::Shipped) {}

    // The arena's own lines of a log: waves, wins, losses and restarts, in order.
    std::vector<std::string> ArenaLines(const std::string& log) {
        std::vector<std::string> lines;
        for (const std::string& line : LogLines(log))
            if (line.find("Arena wave") != std::string::npos || line.find("The arena") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(ArenaBinaryTest, HelpListsTheArenaBesideTheDefaultHammerGame) {
    RunResult help = Launch({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, ::testing::HasSubstr("hammer    the hammer game (the default)"));
    EXPECT_THAT(help.out, ::testing::HasSubstr("arena     a top-down wave arena"));
}

TEST_F(ArenaBinaryTest, TheBotClearsEveryWave) {
    RunResult r = Launch({"--game", "arena", "--headless", "--bot", "--seconds", "100", "--fixed-dt",
                          "0.016666666666666666", "--seed", "5", "--log", Path("bot.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = ArenaLines("bot.log");
    EXPECT_THAT(lines, Contains("info Arena wave 3 of 3"));
    EXPECT_THAT(lines, Contains("info The arena is won"));
    ASSERT_FALSE(lines.empty());
    // The first run ends in a win, not a loss.
    const auto firstEnd = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("The arena is") != std::string::npos;
    });
    ASSERT_NE(firstEnd, lines.end());
    EXPECT_EQ(*firstEnd, "info The arena is won");
}

TEST_F(ArenaBinaryTest, WithNoInputThePlayerDiesAndTheArenaIsLost) {
    RunResult r = Launch({"--game", "arena", "--headless", "--seconds", "60", "--fixed-dt",
                          "0.016666666666666666", "--seed", "5", "--log", Path("idle.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = ArenaLines("idle.log");
    EXPECT_THAT(lines, Contains("info The arena is lost"));
    EXPECT_THAT(lines, Not(Contains("info The arena is won")));
}

TEST_F(ArenaBinaryTest, ARecordedBotRunReplaysToTheSameLog) {
    RunResult first = Launch({"--game", "arena", "--headless", "--bot", "--seconds", "40", "--fixed-dt",
                              "0.016666666666666666", "--seed", "8", "--record", Path("rec.jsonl").string(),
                              "--log", Path("first.log").string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    RunResult replay =
        Launch({"--game", "arena", "--headless", "--input", Path("rec.jsonl").string(), "--data-dir",
                Path("other-data").string(), "--log", Path("replay.log").string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    const std::vector<std::string> played = ArenaLines("first.log");
    EXPECT_THAT(played, Contains("info Arena wave 2 of 3")) << "the run got somewhere";
    EXPECT_EQ(ArenaLines("replay.log"), played);
}

} // namespace
} // namespace Tallowmere::Testing
