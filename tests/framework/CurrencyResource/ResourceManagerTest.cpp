/*
 * Checks how total experience turns into levels and skill points. Make() builds a manager with the
 * given thresholds and counts its two announcements in the fixture. A test then sets the
 * experience total and compares the level, the points and the counts, including after the total
 * falls.
 */
#include "framework/Core/CurrencyResource/ResourceManager.h"

#include "tests/support/WorldFixture.h"

using namespace Tallowmere::Core;

namespace {

class ResourceManagerTest : public Tallowmere::Testing::WorldFixture {
protected:
    ResourceManager* Make(std::vector<int> thresholds) {
        auto* manager = Create("Resources")->AddComponent<ResourceManager>();
        manager->ExperienceThresholds = std::move(thresholds);
        manager->LevelUp.Add([this] { ++levelUps; });
        manager->ExperienceUpdate.Add([this] { ++updates; });
        return manager;
    }
    int levelUps = 0;
    int updates = 0;
};

TEST_F(ResourceManagerTest, LevelsRiseWithExperienceAndNeverFall) {
    ResourceManager* manager = Make({100, 200});
    EXPECT_EQ(manager->Level, 1);
    EXPECT_EQ(manager->SkillPoints, 0);

    manager->SetExperiencePoints(99);
    EXPECT_EQ(manager->Level, 1);
    manager->SetExperiencePoints(300);
    EXPECT_EQ(manager->Level, 2);
    EXPECT_EQ(manager->SkillPoints, 1);
    EXPECT_EQ(levelUps, 1);
    manager->SetExperiencePoints(0);
    EXPECT_EQ(manager->Level, 2);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(updates, 3) << "every change is announced";
}

TEST_F(ResourceManagerTest, ThresholdsAreIncrements) {
    ResourceManager* manager = Make({100, 200, 300});
    // The running sums are 100, 300 and 600, and the level is the number of sums reached, but at
    // least 1. So 599 reaches two and gives level 2, 600 gives 3, and 10000 stays at 3 because no
    // entries are left.
    const std::pair<int, int> cases[] = {{150, 1}, {300, 2}, {599, 2}, {600, 3}, {10000, 3}};
    for (auto [experience, level] : cases) {
        SCOPED_TRACE(experience);
        manager->SetExperiencePoints(experience);
        EXPECT_EQ(manager->Level, level);
    }
    EXPECT_EQ(manager->SkillPoints, 2);

    EXPECT_EQ(manager->ExperienceRequiredForLevel(0), 0);
    EXPECT_EQ(manager->ExperienceRequiredForLevel(-3), 0);
    EXPECT_EQ(manager->ExperienceRequiredForLevel(2), 300);
    EXPECT_EQ(manager->ExperienceRequiredForLevel(5), 600) << "all entries when there are fewer";
}

TEST_F(ResourceManagerTest, JumpingSeveralLevelsGrantsAPointForEach) {
    ResourceManager* manager = Make({10, 10, 10, 10});
    manager->SetExperiencePoints(35);
    // The sums are 10, 20, 30 and 40, so 35 reaches three. Going from level 1 to 3 grants two
    // points but raises LevelUp once, so a listener can't count levels by counting calls.
    EXPECT_EQ(manager->Level, 3);
    EXPECT_EQ(manager->SkillPoints, 2);
    EXPECT_EQ(levelUps, 1);
}

} // namespace
