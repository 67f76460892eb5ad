// A player's skill sets: the swap casts the left set's swap-out skills and the new set's swap skills
// once each, clears the new set's auto-skill cooldowns and waits out its own cooldown.

#include "tests/framework/SkillSystem/SkillFixture.h"

#include <map>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;

class SkillSetSwapTest : public SkillFixture {
protected:
    SkillSetSwapTest() {
        for (const char* name : {"Sheathe", "Draw", "Bow out", "Nock", "Volley"}) {
            Skill* skill = MakeSkill(name);
            skill->CooldownMaxBase = 5.0f;
            skill->CastConditions = {Make<CooldownCastCondition>()};
            assets[name] = skill;
        }
        // The hero's caster holds its own copies of the authored skills; the sets name the assets.
        std::vector<Skill*> authored;
        for (auto& [name, skill] : assets)
            authored.push_back(skill);
        hero = SpawnCaster("Hero", FactionEnum::Ally, {0, 0}, authored);
        controller = ControllerOf(hero);
        controller->_skillSet1.SwapOutSkills = {assets["Sheathe"]};
        controller->_skillSet1.SwapSkills = {assets["Draw"]};
        controller->_skillSet2.SwapOutSkills = {assets["Bow out"]};
        controller->_skillSet2.SwapSkills = {assets["Nock"]};
        controller->_skillSet2.AutoSkills = {assets["Volley"]};
        controller->_swapCdMax = 1.0f;
        Step();
        for (auto& [name, asset] : assets) {
            Skill* own = CasterOf(hero)->GetSkill(asset);
            own->SkillEvents.OnSkillCast.Add(
                [this, n = name](Skill*, const SkillEventArgs*) { casts.push_back(n); });
        }
    }
    Skill* Own(const char* name) { return CasterOf(hero)->GetSkill(assets[name]); }

    std::map<std::string, Skill*> assets;
    Entity* hero = nullptr;
    TestController* controller = nullptr;
    std::vector<std::string> casts;
};

TEST_F(SkillSetSwapTest, SwapsCastTheirSwapOutAndSwapInSkillsOnce) {
    controller->StartSkillSets();
    EXPECT_EQ(casts, (std::vector<std::string>{"Draw"}));
    EXPECT_EQ(controller->_swapCd, 0.0f) << "the first manual swap is not delayed";
    EXPECT_EQ(log.Count("Switching to SkillSet: 1"), 1);

    Own("Volley")->SetCurrentCooldown(3.0f);
    casts.clear();
    EXPECT_TRUE(controller->SwapPlayerSkillSet(2));
    EXPECT_EQ(casts, (std::vector<std::string>{"Sheathe", "Nock"}));
    EXPECT_EQ(&controller->ActiveSkillSet(), &controller->_skillSet2);
    EXPECT_EQ(Own("Volley")->CurrentCooldown(), 0.0f);
    EXPECT_FLOAT_EQ(controller->_swapCd, 1.0f);
    EXPECT_EQ(controller->_skillSetIndex, 2);

    // A second swap within the swap cooldown: refused, silent.
    casts.clear();
    log.Clear();
    EXPECT_FALSE(controller->SwapPlayerSkillSet(1));
    EXPECT_TRUE(casts.empty());
    EXPECT_FALSE(log.Contains("Switching to SkillSet"));
}

TEST_F(SkillSetSwapTest, ASwapToAnIndexWithoutASetKeepsTheActiveSet) {
    controller->StartSkillSets();
    ASSERT_TRUE(controller->SwapPlayerSkillSet(2));
    controller->_swapCd = 0.0f;
    for (const char* name : {"Bow out", "Nock"})
        Own(name)->ResetSkillCooldown();
    Own("Volley")->SetCurrentCooldown(3.0f);
    casts.clear();
    EXPECT_TRUE(controller->SwapPlayerSkillSet(4));
    EXPECT_EQ(log.Count("Switching to SkillSet: 4"), 1);
    EXPECT_EQ(&controller->ActiveSkillSet(), &controller->_skillSet2);
    EXPECT_EQ(casts, (std::vector<std::string>{"Bow out", "Nock"}));
    EXPECT_EQ(Own("Volley")->CurrentCooldown(), 0.0f);
    EXPECT_FLOAT_EQ(controller->_swapCd, 1.0f);
    EXPECT_EQ(controller->_skillSetIndex, 4);
}

} // namespace
} // namespace Tallowmere::Testing
