// The level handler: thresholds built from its curve, the level an experience falls in, and when the
// level moves and says so; sums that would overflow and curves that give no number.

#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"

#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

#include <limits>
#include <stdexcept>

using namespace Tallowmere::Engine;
using Tallowmere::LevelUpSystem::LevelHandler;
using Tallowmere::Testing::WorldFixture;

namespace {

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

class LevelHandlerTest : public WorldFixture {
protected:
    LevelHandlerTest() {
        handler = Create("Hero")->AddComponent<LevelHandler>();
        handler->OnLevelChanged.AddListener([this] { ++changes; });
    }
    LevelHandler* handler = nullptr;
    int changes = 0;
};

TEST_F(LevelHandlerTest, TheDefaultCurveStepsFromTwoHundredToAThousand) {
    EXPECT_EQ(handler->MaxLevel, 10);
    EXPECT_EQ(handler->MaxDifference, 1000);
    EXPECT_EQ(handler->Experience, 0);
    EXPECT_EQ(handler->Level, 0);
    handler->CalculateLevels();
    ASSERT_EQ(handler->Thresholds.size(), 10u);
    EXPECT_EQ(handler->Thresholds[0], 0);
    for (size_t i = 1; i < 10; ++i) {
        const int64_t step = handler->Thresholds[i] - handler->Thresholds[i - 1];
        const int64_t exact = 100 * static_cast<int64_t>(i + 1);
        // Rounding up turns a curve value a hair above the fraction into one point more.
        EXPECT_TRUE(step == exact || step == exact + 1) << "step " << i << " is " << step;
    }
}

struct CurveCase {
    const char* name;
    int maxLevel;
    int64_t maxDifference;
    Curve curve;
    std::vector<int64_t> thresholds;
};

class LevelCurveTest : public LevelHandlerTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(LevelCurveTest, BuildsTheThresholds) {
    const CurveCase& c = GetParam();
    handler->MaxLevel = c.maxLevel;
    handler->MaxDifference = c.maxDifference;
    handler->LevelUpCurve = c.curve;
    handler->Thresholds = {7, 8};
    handler->CalculateLevels();
    EXPECT_EQ(handler->Thresholds, c.thresholds);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, LevelCurveTest,
    ::testing::Values(
        CurveCase{"Flat", 5, 1000, Curve::Constant(0, 1, 0.5f), {0, 500, 1000, 1500, 2000}},
        CurveCase{"AHairAboveRoundsUp", 3, 1000, Curve::Constant(0, 1, 0.2000001f), {0, 201, 402}},
        CurveCase{"TwoLevelsReadTheEndOfTheCurve", 2, 1000, Curve::Linear(0, 0, 1, 1), {0, 1000}},
        CurveCase{"StepsAreAtLeastOne", 4, 1000, Curve::Constant(0, 1, -3.0f), {0, 1, 2, 3}},
        CurveCase{"ZeroDifference", 3, 0, Curve::Constant(0, 1, 1.0f), {0, 1, 2}},
        CurveCase{"OneLevel", 1, 1000, Curve::Linear(0, 0, 1, 1), {0}},
        CurveCase{"NoLevels", 0, 1000, Curve::Linear(0, 0, 1, 1), {0}},
        // Sums past the largest 64-bit number stop there instead of wrapping to negative thresholds.
        CurveCase{"SumsStopAtTheTop",
                  4,
                  kMost,
                  Curve::Constant(0, 1, 0.75f),
                  {0, 6917529027641081856, kMost, kMost}},
        CurveCase{"AStepPastTheTopStopsThere", 3, kMost, Curve::Constant(0, 1, 4.0f), {0, kMost, kMost}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

TEST_F(LevelHandlerTest, ACurveWithoutAFiniteStepIsRefused) {
    handler->MaxDifference = 10000000000;
    handler->LevelUpCurve = Curve::Constant(0, 1, 1e30f);
    handler->Thresholds = {0, 100};
    try {
        handler->CalculateLevels();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("LevelHandler Hero: the level-up curve"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(handler->Thresholds, (std::vector<int64_t>{0, 100})) << "left as it was";
}

TEST_F(LevelHandlerTest, TheLevelIsTheRangeThatHoldsTheExperience) {
    struct Case {
        std::vector<int64_t> thresholds;
        int64_t experience;
        int level;
    };
    const std::vector<Case> cases = {
        {{0, 200, 500}, 0, 0},
        {{0, 200, 500}, 199, 0},
        {{0, 200, 500}, 200, 1},
        {{0, 200, 500}, 499, 1},
        {{0, 200, 500}, 500, 2},
        {{0, 200, 500}, 9999, 2},
        {{0, 200, 500}, kMost, 2},
        {{0}, 12345, 0},
        {{}, 0, -1},
        {{}, 500, -1},
        // Below the first threshold it is the first level, not the last.
        {{100, 200, 500}, 50, 0},
        {{100, 200, 500}, -1, 0},
    };
    for (const Case& c : cases) {
        handler->Thresholds = c.thresholds;
        EXPECT_EQ(handler->GetLevel(c.experience), c.level)
            << c.experience << " with " << c.thresholds.size() << " thresholds";
    }
}

TEST_F(LevelHandlerTest, TheLevelFollowsTheExperienceAndSaysWhenItMoves) {
    handler->Thresholds = {0, 200, 500, 900};
    handler->SetExperience(-50, false);
    EXPECT_EQ(handler->Experience, 0);
    handler->AddExperience(150);
    EXPECT_EQ(handler->Experience, 150);
    EXPECT_EQ(changes, 0) << "inside one level";

    handler->AddExperience(50);
    EXPECT_EQ(handler->Level, 1);
    EXPECT_EQ(changes, 1);
    handler->SetExperience(950, true);
    EXPECT_EQ(handler->Level, 3) << "two levels at once";
    EXPECT_EQ(changes, 2) << "one event for the move";

    handler->AddExperience(-1000);
    EXPECT_EQ(handler->Experience, 0);
    EXPECT_EQ(handler->Level, 0);
    EXPECT_EQ(changes, 3);
}

TEST_F(LevelHandlerTest, ExperienceStopsAtTheLargestNumber) {
    handler->Thresholds = {0, 200};
    handler->SetExperience(kMost - 5, false);
    handler->AddExperience(100);
    EXPECT_EQ(handler->Experience, kMost);
    EXPECT_EQ(handler->Level, 1);
    handler->AddExperience(std::numeric_limits<int>::min());
    EXPECT_EQ(handler->Experience, kMost + static_cast<int64_t>(std::numeric_limits<int>::min()));
}

} // namespace
