/*
 * Checks how single upgrade requirements report their degree of fulfilment and how they take or
 * return what they cost. Each test builds a requirement directly, sets up the state it reads, such
 * as a coin holder, a level manager, a resource manager or elapsed scene time, and asks again
 * after changing that state. Some requirements answer only 0 or 1, others give the fraction
 * reached so far. The text for display is checked along the way.
 */
#include "framework/Core/CurrencyResource/ResourceManager.h"
#include "framework/Core/LevelManager.h"
#include "framework/UpgradeSystem/Examples/CurrencyRequired.h"
#include "framework/UpgradeSystem/Requirements/CoinRequirement.h"
#include "framework/UpgradeSystem/Requirements/LevelRequired.h"
#include "framework/UpgradeSystem/Requirements/NotInLevelTwoRequirement.h"
#include "framework/UpgradeSystem/Requirements/SkillPointsRequired.h"
#include "framework/UpgradeSystem/Requirements/TimePastRequired.h"

#include "tests/framework/EconomyFixture.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using namespace Tallowmere::UpgradeSystem;

namespace {

class RequirementTest : public Tallowmere::Testing::EconomyFixture {};

TEST_F(RequirementTest, ACoinPriceIsMetOrNotNeverAFraction) {
    CreateCoinHolder();
    CoinRequirement price;
    price._cost = 100;
    // The amounts lie on both sides of the price: 99 of 100 coins still give 0 rather than 0.99,
    // and 250 coins give 1 rather than 2.5.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {99, 0.0f}, {100, 1.0f}, {250, 1.0f}};
    for (auto [coins, degree] : cases) {
        SCOPED_TRACE(coins);
        Coins().SetAmount(coins);
        EXPECT_EQ(price.EvaluateRequirement(), degree);
    }
    // The holder still has 250 coins from the last case, so the 0 comes from the cost and not from
    // a lack of coins.
    price._cost = 0;
    EXPECT_EQ(price.EvaluateRequirement(), 0.0f) << "a free price is never met";
    EXPECT_EQ(price.GetRequirementDisplay(false), "0$");
}

TEST_F(RequirementTest, ACoinPriceIsPaidAndGivenBackWithinTheRange) {
    CreateCoinHolder();
    CoinRequirement price;
    price._cost = 100;
    Coins().SetAmount(60);
    EXPECT_FALSE(price.ProcessRequirementResources()) << "the range refuses the spend";
    EXPECT_EQ(Coins().Amount(), 60);
    // Giving back is not tied to an earlier payment: it simply adds the cost, so 60 becomes 160,
    // and the payment that follows leads back to 60.
    EXPECT_TRUE(price.BringRequirementResourcesBack());
    EXPECT_EQ(Coins().Amount(), 160);
    EXPECT_TRUE(price.ProcessRequirementResources());
    EXPECT_EQ(Coins().Amount(), 60);

    Coins().Range = ValueRange<int32_t>(true, 0, true, 100);
    // A refund would lift 60 to 160, past the new upper bound of 100. It is refused as a whole,
    // not cut off at 100.
    EXPECT_FALSE(price.BringRequirementResourcesBack());
    EXPECT_EQ(Coins().Amount(), 60);
}

TEST_F(RequirementTest, ACoinPriceNeedsTheGamesHolder) {
    // No coin holder is created here, and that raises an error instead of counting as an unmet
    // price.
    CoinRequirement price;
    price._cost = 10;
    EXPECT_THROW(price.EvaluateRequirement(), MissingReferenceError);
    EXPECT_THROW(price.ProcessRequirementResources(), MissingReferenceError);
}

TEST_F(RequirementTest, BuyingIsBlockedOnlyInTheSecondLevel) {
    NotInLevelTwoRequirement requirement;
    EXPECT_THROW(requirement.EvaluateRequirement(), MissingReferenceError) << "no level manager";
    auto* levels = Create("Levels")->AddComponent<LevelManager>();
    // Level indices start at 0, so index 1 is the second level.
    const std::pair<int, float> cases[] = {{0, 1.0f}, {1, 0.0f}, {2, 1.0f}};
    for (auto [index, degree] : cases) {
        levels->SetCurrentLevelIndex(index);
        EXPECT_EQ(requirement.EvaluateRequirement(), degree) << index;
    }
    EXPECT_EQ(requirement.GetRequirementDisplay(false), "");
}

TEST_F(RequirementTest, LevelAndSkillPointRequirementsReadTheResourceManager) {
    auto* manager = Create("Resources")->AddComponent<ResourceManager>();
    LevelRequired level;
    level._levelRequired = 4;
    // The degree is the level reached divided by the level required, capped at 1: 1 / 4 gives
    // 0.25, while 7 / 4 gives 1.
    const std::pair<int, float> cases[] = {{1, 0.25f}, {4, 1.0f}, {7, 1.0f}};
    for (auto [reached, degree] : cases) {
        manager->Level = reached;
        EXPECT_FLOAT_EQ(level.EvaluateRequirement(), degree) << reached;
    }
    EXPECT_EQ(level.GetRequirementDisplay(false), "");

    SkillPointsRequired points;
    EXPECT_EQ(points._requiredSkillPoint, 1);
    EXPECT_EQ(points.EvaluateRequirement(), 0.0f);
    // Consuming does not look at the degree, which was 0 just before, so the points go from 0 to
    // -1. The two refunds below bring them to 1.
    EXPECT_TRUE(points.ProcessRequirementResources());
    EXPECT_EQ(manager->SkillPoints, -1) << "skill points have no bounds";
    points.BringRequirementResourcesBack();
    points.BringRequirementResourcesBack();
    EXPECT_EQ(manager->SkillPoints, 1);
    EXPECT_EQ(points.EvaluateRequirement(), 1.0f);
    EXPECT_EQ(points.GetRequirementDisplay(false), "");
}

TEST_F(RequirementTest, TimeCountsFromTheSceneLoad) {
    TimePastRequired time;
    time._requiredTimeSignature = 10.0f;
    Step(150); // 2.5 s
    EXPECT_NEAR(time.EvaluateRequirement(), 0.25f, 0.002f);
    // 150 + 450 steps at 60 per second make the required 10 s.
    Step(450);
    EXPECT_EQ(time.EvaluateRequirement(), 1.0f);
    world->UnloadScene();
    Step(1);
    EXPECT_LT(time.EvaluateRequirement(), 0.01f) << "a new scene starts the count again";
    EXPECT_EQ(time.GetRequirementDisplay(false), "");
}

TEST_F(RequirementTest, TheSampleCurrencyRequirementIsAlwaysMet) {
    CurrencyRequired currency;
    // The amount does not lower the degree, and no currency has to be set up for the answer.
    currency.RequiredAmount = 1000;
    EXPECT_EQ(currency.EvaluateRequirement(), 1.0f);
    EXPECT_TRUE(currency.ProcessRequirementResources());
    EXPECT_EQ(currency.GetRequirementDisplay(false), "");
}

} // namespace
