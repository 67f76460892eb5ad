// The arena as a person or CI plays it: the real binary, headless, 60 frames a second of virtual time.
// The bot chooses its arenas on the map and wins, and the map keeps what it won across a restart; a
// player who chooses the first arena and then does nothing loses it and wins nothing on the map; a
// recorded run replays to the same log. Each run plays a minute or
// two of game time in a few seconds.

#include "tests/apps/GameProcess.h"

#include "engine/platform/PlayerPrefs.h"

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
    // The saved state of a place on the arena map: 0 locked, 1 open, 2 won; -1 when nothing was saved.
    static int SavedState(const Engine::PreferenceMap& prefs, const std::string& place) {
        const auto it = prefs.find("ArenaMap." + place);
        if (it == prefs.end() || !std::holds_alternative<int32_t>(it->second)) return -1;
        return std::get<int32_t>(it->second);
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

TEST_F(ArenaBinaryTest, TheBotWinsTheFirstArenaAndTheMapKeepsItAcrossARestart) {
    const std::string data = Path("data").string();
    RunResult r = Launch({"--game", "arena", "--headless", "--bot", "--seconds", "100", "--fixed-dt",
                          "0.016666666666666666", "--seed", "5", "--data-dir", data, "--log",
                          Path("first.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> first = LogLines("first.log");
    EXPECT_THAT(first, Contains("info NodeMapProgress ArenaMap: 0 won, 1 open of 9 places"));
    EXPECT_THAT(first, Contains("info The arena Sandpit begins"));
    EXPECT_THAT(first, Contains("info Arena Sandpit won for 120 XP; it opens Bridge, Old Well"));

    const Engine::PreferenceMap prefs =
        Engine::PlayerPrefs::Decode(TempFolder::Read(Path("data") / Engine::PlayerPrefs::kFileName));
    EXPECT_EQ(SavedState(prefs, "Sandpit"), 2);
    EXPECT_GE(SavedState(prefs, "Bridge"), 1) << "opened, or won since";
    EXPECT_GE(SavedState(prefs, "Old Well"), 1);
    EXPECT_EQ(SavedState(prefs, "Keep"), 0);
    ASSERT_TRUE(prefs.contains("ArenaMap.Experience"));
    EXPECT_GE(std::get<int32_t>(prefs.at("ArenaMap.Experience")), 120);

    // The binary again, on the same data: the map starts where the first run left it.
    int won = 0, open = 0;
    for (const char* place : {"Sandpit", "Bridge", "Old Well", "Bog", "Crossroads", "Quarry", "Ruins", "Tower",
                              "Keep"}) {
        const int state = SavedState(prefs, place);
        won += state == 2;
        open += state == 1;
    }
    RunResult again = Launch({"--game", "arena", "--headless", "--seconds", "2", "--fixed-dt",
                              "0.016666666666666666", "--data-dir", data, "--log", Path("again.log").string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_THAT(LogLines("again.log"),
                Contains("info NodeMapProgress ArenaMap: " + std::to_string(won) + " won, " + std::to_string(open) +
                         " open of 9 places"));
}

TEST_F(ArenaBinaryTest, WithNoInputInTheFightThePlayerDiesAndTheMapWinsNothing) {
    // Enter on the map plays the next arena; then nobody is at the keys.
    TempFolder::Write(Path("enter.jsonl"), "{\"version\":1}\n"
                                           "{\"frame\":10,\"key\":\"Return\",\"down\":true}\n"
                                           "{\"frame\":11,\"key\":\"Return\",\"down\":false}\n");
    const std::string data = Path("idle-data").string();
    RunResult r = Launch({"--game", "arena", "--headless", "--seconds", "60", "--fixed-dt",
                          "0.016666666666666666", "--seed", "5", "--input", Path("enter.jsonl").string(),
                          "--data-dir", data, "--log", Path("idle.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = ArenaLines("idle.log");
    EXPECT_THAT(lines, Contains("info The arena Sandpit begins"));
    EXPECT_THAT(lines, Contains("info The arena is lost"));
    EXPECT_THAT(lines, Not(Contains("info The arena is won")));

    RunResult again = Launch({"--game", "arena", "--headless", "--seconds", "1", "--fixed-dt",
                              "0.016666666666666666", "--data-dir", data, "--log", Path("again.log").string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_THAT(LogLines("again.log"), Contains("info NodeMapProgress ArenaMap: 0 won, 1 open of 9 places"));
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
