#include "engine/platform/LaunchOptions.h"

#include <gmock/gmock.h>

using namespace Tallowmere::Engine;
using ::testing::HasSubstr;

namespace {

// Takes the list by value so that tests can pass a plain braced list. The words are the arguments
// only, without the program name in front.
LaunchOptions::ParseResult Parse(std::vector<std::string> args) {
    return LaunchOptions::Parse(args);
}

TEST(LaunchOptionsTest, EveryOptionIsRead) {
    auto r = Parse({"--offscreen", "--frames", "30",           "--seconds=2.5", "--fixed-dt",
                    "0.02",        "--seed",   "4294967295",   "--level",       "7",
                    "--data-dir",  "d",        "--log",        "l.txt",         "--input=in.jsonl",
                    "--record",    "r.jsonl",  "--screenshot", "s.png",         "--keep-progress"});
    ASSERT_EQ(r.error, "");
    const LaunchOptions& o = r.options;
    EXPECT_EQ(o.mode, LaunchOptions::Mode::Offscreen);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.fixedDt, 0.02);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.level, 7);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.inputFile, "in.jsonl");
    EXPECT_EQ(o.recordFile, "r.jsonl");
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_TRUE(o.keepProgress);
    EXPECT_FALSE(o.help);

    auto defaults = Parse({});
    EXPECT_EQ(defaults.error, "");
    EXPECT_EQ(defaults.options.mode, LaunchOptions::Mode::Auto);
    EXPECT_EQ(defaults.options.frames, 0);
    EXPECT_FALSE(defaults.options.seed);
    EXPECT_FALSE(defaults.options.level);
    EXPECT_FALSE(defaults.options.keepProgress);
    EXPECT_EQ(Parse({"--fixed-dt", "0.0001"}).error, "") << "the ends of the range are allowed";
    EXPECT_EQ(Parse({"--fixed-dt", "1"}).error, "");
    EXPECT_FALSE(defaults.options.bot);
    EXPECT_EQ(defaults.options.botSkill, "perfect");
    EXPECT_TRUE(Parse({"--help"}).options.help);
    // A skill given is a bot asked for.
    auto human = Parse({"--bot-skill", "human"});
    ASSERT_EQ(human.error, "");
    EXPECT_TRUE(human.options.bot);
    EXPECT_EQ(human.options.botSkill, "human");
    EXPECT_EQ(Parse({"--bot", "--bot-skill=perfect"}).options.botSkill, "perfect");
}

TEST(LaunchOptionsTest, BadCommandLinesSayWhatIsWrong) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fly"}, "unknown option \"--fly\""},
        {{"level"}, "unknown option \"level\""},
        {{"--frames"}, "--frames needs"},
        {{"--frames", "ten"}, "not \"ten\""},
        {{"--frames", "0"}, "1 or more"},
        {{"--frames", "-3"}, "1 or more"},
        {{"--frames", "2.5"}, "whole number"},
        // Too large to hold: the message names the whole range, which the value is past.
        {{"--frames", "99999999999"}, "1 or more (at most 2147483647), not \"99999999999\""},
        {{"--level", "99999999999"}, "0 or more (at most 2147483647), not \"99999999999\""},
        {{"--seconds", "0"}, "above 0"},
        {{"--seconds", "nan"}, "above 0"},
        {{"--fixed-dt", "abc"}, "--fixed-dt"},
        {{"--fixed-dt", "-0.01"}, "--fixed-dt"},
        {{"--fixed-dt", "1e-9"}, "--fixed-dt needs seconds from 0.0001 to 1, not \"1e-9\""},
        {{"--fixed-dt", "0.00009"}, "from 0.0001 to 1"},
        {{"--fixed-dt", "1.5"}, "from 0.0001 to 1"},
        {{"--keep-progress=yes"}, "takes no value"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--level", "-1"}, "0 or more"},
        {{"--level", "x"}, "--level"},
        {{"--data-dir"}, "needs a path"},
        {{"--log="}, "needs a path"},
        {{"--headless", "--offscreen"}, "choose one of"},
        {{"--headless", "--screenshot", "s.png"}, "cannot be used with --headless"},
        {{"--help=yes"}, "takes no value"},
        {{"--input", "a", "--record", "a"}, "same file"},
        {{"--bot-skill"}, "needs a skill"},
        {{"--bot-skill", "superb"}, "perfect or human, not \"superb\""},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_THAT(Parse(args).error, HasSubstr(expected));
    }
}

TEST(LaunchOptionsTest, TheUsageNamesEveryOption) {
    std::string usage = LaunchOptions::Usage("tallowmere");
    for (const char* option :
         {"--window", "--offscreen", "--headless", "--frames", "--seconds", "--fixed-dt", "--seed", "--level",
          "--bot", "--bot-skill", "--keep-progress", "check-content", "--data-dir", "--log", "--input",
          "--record", "--screenshot", "--help"})
        EXPECT_THAT(usage, HasSubstr(option));
}

} // namespace
