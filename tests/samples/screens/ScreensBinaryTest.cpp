// The game binary's choice of game: `--game screens` plays the screens sample through scripted taps,
// --help lists the games, and a wrong choice is a usage error.

#include "tests/apps/GameProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::HasSubstr;

namespace Tallowmere::Testing {
namespace {

class ScreensBinaryTest : public ::testing::Test, public GameProcess {
protected:
    ScreensBinaryTest() : GameProcess(Content::Shipped) {}
};

// On a 540 x 960 screen (pixels from the bottom left) the opening menu's start button sits at (270, 395),
// the deck's "Win" at (205, 210) and the win panel's "Next" at (270, 400).
TEST_F(ScreensBinaryTest, TheScreensSamplePlaysThroughScriptedTaps) {
    TempFolder::Write(Path("input.jsonl"), R"({"frame":3,"touch":"down","id":0,"x":270,"y":395}
{"frame":4,"touch":"up","id":0,"x":270,"y":395}
{"frame":8,"touch":"down","id":0,"x":205,"y":210}
{"frame":9,"touch":"up","id":0,"x":205,"y":210}
{"frame":12,"touch":"down","id":0,"x":270,"y":400}
{"frame":13,"touch":"up","id":0,"x":270,"y":400}
)");
    RunResult r = Launch({"--game", "screens", "--headless", "--input", Path("input.jsonl").string(),
                          "--frames", "16", "--fixed-dt", "0.02", "--log", Path("run.log").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = LogLines("run.log");
    EXPECT_THAT(lines, Contains("info StartButtonClicked"));
    EXPECT_THAT(lines, Contains("info NextButtonClicked"));
    EXPECT_THAT(lines, Contains("info Ran 16 frames"));
}

TEST_F(ScreensBinaryTest, HelpListsTheGamesAndAWrongChoiceIsAUsageError) {
    RunResult help = Launch({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("Games (--game NAME):"));
    EXPECT_THAT(help.out, HasSubstr("hammer "));
    EXPECT_THAT(help.out, HasSubstr("screens "));

    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--game", "chess"}, "there is no game 'chess' (the games: hammer, screens, runner, arena)"},
        {{"--game"}, "--game needs the name of a game"},
        {{"--game", "screens", "--game=hammer"}, "--game is given twice"},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        RunResult r = Launch(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_THAT(r.err, HasSubstr(expected));
        EXPECT_THAT(r.err, HasSubstr("usage:"));
    }
}

// Without --game the hammer game plays (its game manager starts the analytics stream); --game=hammer says
// the same, and the screens sample sends no analytics.
TEST_F(ScreensBinaryTest, TheHammerGameIsTheDefault) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true}, {{"--game=hammer"}, true}, {{"--game", "screens"}, false}};
    int run = 0;
    for (const auto& [choice, hammer] : cases) {
        SCOPED_TRACE(::testing::PrintToString(choice));
        const std::filesystem::path data = Path("data-" + std::to_string(++run));
        std::vector<std::string> args = choice;
        args.insert(args.end(), {"--headless", "--frames", "3", "--data-dir", data.string()});
        RunResult r = Launch(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> analytics = Lines(data / "analytics.jsonl");
        if (hammer) {
            ASSERT_FALSE(analytics.empty());
            EXPECT_THAT(analytics.front(), HasSubstr("\"initialize\""));
        } else {
            EXPECT_TRUE(analytics.empty());
        }
    }
}

} // namespace
} // namespace Tallowmere::Testing
