// Plays the shipped campaign with the real binary, headless and on a fixed clock: the bot wins every
// level through the player's own touches, every level from the third on is lost when left alone after the
// start tap (and says what got the player), the coins and
// the analytics reach their files, and a recording of a bot's game replays to the same end.

#include "tests/apps/GameProcess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <optional>

using Tallowmere::Testing::GameProcess;
using Tallowmere::Testing::RunResult;
using Tallowmere::Testing::TempFolder;
using ::testing::HasSubstr;

namespace {

constexpr int kLevelCount = 20;
// Game seconds within which the bot must have won a level (the whole run lasts that long).
constexpr const char* kBotBound = "30";
constexpr const char* kFrameDt = "0.0166667";

// What one run decided, read from its log and its data folder.
struct Outcome {
    std::optional<bool> won; // the first decision; none when the run ended undecided
    std::vector<nlohmann::json> progression;
    std::optional<long long> coins;
};

class CampaignTest : public ::testing::Test, public GameProcess {
protected:
    // The shipped content the binary was built with.
    CampaignTest() : GameProcess(Content::Shipped) {}

    Outcome Read(const std::string& logName) const {
        Outcome o;
        for (const std::string& line : LogLines(logName)) {
            if (o.won) break;
            if (line.find("level True") != std::string::npos) o.won = true;
            if (line.find("level False") != std::string::npos) o.won = false;
        }
        for (const std::string& line : Lines(Data() / "analytics.jsonl")) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_discarded() && event.value("event", "") == "progression")
                o.progression.push_back(event);
        }
        nlohmann::json prefs = nlohmann::json::parse(TempFolder::Read(Data() / "prefs.json"), nullptr, false);
        const nlohmann::json::json_pointer coins("/values/coinAmount/int");
        if (prefs.is_object() && prefs.contains(coins) && prefs[coins].is_number_integer())
            o.coins = prefs[coins].get<long long>();
        return o;
    }

    // The statuses of the progression events, in order ("start", "complete", "fail").
    static std::vector<std::string> Statuses(const Outcome& o) {
        std::vector<std::string> statuses;
        for (const nlohmann::json& e : o.progression)
            statuses.push_back(e.value("status", ""));
        return statuses;
    }
};

class BotWinsEveryLevel : public CampaignTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotWinsEveryLevel, WithinTheBoundAndBanksItsCoins) {
    const int level = GetParam();
    RunResult r =
        Launch({"--headless", "--fixed-dt", kFrameDt, "--seed", "7", "--level", std::to_string(level),
                "--bot", "--seconds", kBotBound, "--log", Path("run.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Outcome o = Read("run.log");
    ASSERT_TRUE(o.won.has_value()) << "the bot did not finish level " << level << " in " << kBotBound << " s";
    EXPECT_TRUE(*o.won) << "the bot lost level " << level;
    // The first two progression events are this level's start and its completion.
    std::vector<std::string> statuses = Statuses(o);
    ASSERT_GE(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], "start");
    EXPECT_EQ(statuses[1], "complete");
    EXPECT_EQ(o.progression[0].value("world", ""), "World");
    EXPECT_EQ(o.progression[0].value("level", ""), o.progression[1].value("level", ""));
    ASSERT_TRUE(o.coins.has_value()) << TempFolder::Read(Data() / "prefs.json");
    EXPECT_GT(*o.coins, 0) << "a won level pays its coins into the saved balance";
}

INSTANTIATE_TEST_SUITE_P(Campaign, BotWinsEveryLevel, ::testing::Range(0, kLevelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param + 1);
                         });

// From the third level on a level is lost by a player who does nothing: something always comes at them.
class ALevelLeftAloneIsLost : public CampaignTest, public ::testing::WithParamInterface<int> {};

TEST_P(ALevelLeftAloneIsLost, AndTheLossSaysWhatGotThePlayer) {
    // One tap in the sky (no button there; y counts from the bottom) starts the run, then the enemies come
    // at a player who never throws.
    TempFolder::Write(Path("tap.jsonl"),
                      "{\"version\":1}\n"
                      "{\"frame\":30,\"touch\":\"down\",\"id\":1,\"x\":270.0,\"y\":720.0}\n"
                      "{\"frame\":31,\"touch\":\"up\",\"id\":1,\"x\":270.0,\"y\":720.0}\n");
    RunResult r = Launch({"--headless", "--fixed-dt", kFrameDt, "--seed", "7", "--level", std::to_string(GetParam()),
                          "--input", Path("tap.jsonl").string(), "--seconds", "60", "--log",
                          Path("run.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Outcome o = Read("run.log");
    ASSERT_TRUE(o.won.has_value()) << "nothing was decided in 60 s";
    EXPECT_FALSE(*o.won);
    std::vector<std::string> statuses = Statuses(o);
    ASSERT_GE(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], "start");
    EXPECT_EQ(statuses[1], "fail");
    // What reached the player is named (the lose screen shows the same line).
    std::string cause;
    for (const std::string& line : LogLines("run.log"))
        if (const size_t at = line.find("Player struck: "); at != std::string::npos && cause.empty())
            cause = line.substr(at + 15);
    EXPECT_THAT(cause, ::testing::MatchesRegex(".+!.*")) << "no line says what got the player";
}

INSTANTIATE_TEST_SUITE_P(Campaign, ALevelLeftAloneIsLost, ::testing::Range(2, kLevelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param + 1);
                         });

TEST_F(CampaignTest, ARecordedBotGameReplaysToTheSameEnd) {
    RunResult played =
        Launch({"--headless", "--fixed-dt", kFrameDt, "--seed", "11", "--level", "0", "--bot", "--seconds",
                "30", "--record", Path("game.jsonl").string(), "--log", Path("played.log").string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    // The replay has no bot: only the recorded touches play, on the recording's clock, seed, level and
    // preferences (a replay keeps no progress of its own).
    RunResult replayed = Launch({"--headless", "--input", Path("game.jsonl").string(), "--seconds", "30",
                                 "--log", Path("replayed.log").string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;

    // What the game itself said: decisions, level ends, buttons hit, in order.
    auto gameLines = [&](const std::string& log) {
        std::vector<std::string> lines;
        for (const std::string& line : LogLines(log))
            if (line.find("[") != std::string::npos) lines.push_back(line);
        return lines;
    };
    std::vector<std::string> original = gameLines("played.log");
    Outcome o = Read("played.log");
    ASSERT_TRUE(o.won.has_value() && *o.won) << "the bot won no level in 30 s";
    EXPECT_EQ(gameLines("replayed.log"), original);
}

TEST_F(CampaignTest, TheLastLevelWonCompletesTheCampaignAndTheCycleGoesOn) {
    RunResult r = Launch({"--headless", "--fixed-dt", kFrameDt, "--seed", "7", "--level",
                          std::to_string(kLevelCount - 1), "--bot", "--seconds", "40", "--log",
                          Path("run.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> said;
    for (const std::string& line : LogLines("run.log"))
        if (line.find("Campaign complete: ") != std::string::npos || line.find("starts") != std::string::npos)
            said.push_back(line.substr(line.find(' ') + 1));
    ASSERT_GE(said.size(), 3u) << ::testing::PrintToString(said);
    EXPECT_THAT(said[0], HasSubstr("level 20 of 20"));
    EXPECT_THAT(said[1], HasSubstr("Campaign complete: All 20 levels won, "));
    EXPECT_THAT(said[1], HasSubstr(" coins, 1 try"));
    EXPECT_THAT(said[2], HasSubstr("level 1 of 20")) << "after the last level the list starts again";
}

TEST_F(CampaignTest, TheVibrationSwitchSurvivesARestart) {
    // A tap on the start screen's vibration switch (top left, under the pause button; y counts from the
    // bottom), in two launches on the same data folder: the second tap turns it back on only if the second
    // launch started with it off.
    TempFolder::Write(Path("switch.jsonl"),
                      "{\"version\":1}\n"
                      "{\"frame\":30,\"touch\":\"down\",\"id\":1,\"x\":90.0,\"y\":838.0}\n"
                      "{\"frame\":32,\"touch\":\"up\",\"id\":1,\"x\":90.0,\"y\":838.0}\n");
    auto saved = [&]() -> std::optional<long long> {
        nlohmann::json prefs = nlohmann::json::parse(TempFolder::Read(Data() / "prefs.json"), nullptr, false);
        const nlohmann::json::json_pointer key("/values/hapticsActive/int");
        if (!prefs.is_object() || !prefs.contains(key)) return std::nullopt;
        return prefs[key].get<long long>();
    };
    for (long long expected : {0, 1}) {
        RunResult r = Launch({"--headless", "--fixed-dt", kFrameDt, "--level", "2", "--frames", "60", "--input",
                              Path("switch.jsonl").string(), "--log", Path("run.log").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(saved(), expected) << TempFolder::Read(Data() / "prefs.json");
    }
}

TEST_F(CampaignTest, TheShippedContentPassesItsCheck) {
    RunResult r = Launch({"check-content"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

} // namespace
