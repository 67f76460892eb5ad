// Effects that act on or from the caster: a channel that waits, a dash, a gun's shot, buffs and cleanses
// of the caster's own statuses, and auras opened and closed around it.

#include "tests/framework/SkillSystem/Effects/EffectFixture.h"

#include "framework/Entity/Hits/Hitter.h"
#include "framework/SkillSystem/Effects/AuraCloseSkillEffect.h"
#include "framework/SkillSystem/Effects/AuraOpenSkillEffect.h"
#include "framework/SkillSystem/Effects/DashSkillEffect.h"
#include "framework/SkillSystem/Effects/MinigunDamageEffect.h"
#include "framework/SkillSystem/Effects/SelfBuffSkillEffect.h"
#include "framework/SkillSystem/Effects/SelfStatusRemoveSkillEffect.h"
#include "framework/SkillSystem/Effects/SelfStatusSkillEffect.h"
#include "framework/SkillSystem/Effects/WaitSkillEffect.h"

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using Engine::Vector2;
using Engine::Vector3;

class CasterEffectsTest : public EffectFixture {};

TEST_F(CasterEffectsTest, AWaitChannelsForItsTimeBetweenItsEvents) {
    SpawnCaster("Mage", FactionEnum::Ally);
    Step();
    WaitSkillEffect wait;
    wait._waitTime = 0.5f;
    Watch(wait);
    EXPECT_TRUE(wait.EvaluateEffect(caster, {}));
    EXPECT_EQ(events, (std::vector<std::string>{"before", "channel start"}));
    EXPECT_TRUE(wait.IsChanneling);
    StepSeconds(0.45);
    EXPECT_TRUE(wait.IsChanneling);
    StepSeconds(0.1);
    EXPECT_FALSE(wait.IsChanneling);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "channel start", "channel end", "after"}));
}

TEST_F(CasterEffectsTest, ADashCoversItsDistanceTowardsThePointWhateverHowFarThePointIs) {
    Entity* mage = SpawnCaster("Mage", FactionEnum::Ally, {1, 1});
    Step();
    DashSkillEffect dash;
    dash.Distance = 2;
    dash.Duration = 0.5f;
    Watch(dash);
    EXPECT_TRUE(dash.EvaluateEffect(caster, At({1, 5}, FactionEnum::None))); // 4 units away
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"})) << "the dash completes as it starts";
    EXPECT_TRUE(dash.IsChanneling);
    StepSeconds(0.6);
    const Vector3 p = mage->transform()->Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 3.0f, 0.1f) << "Distance units along the direction, not Distance times the distance";
    EXPECT_FALSE(dash.IsChanneling);
    EXPECT_TRUE(dash.IsCasted);
    EXPECT_TRUE(log.Has("A dash was aimed")) << "a direction that was not normalised is reported";
}

TEST_F(CasterEffectsTest, TheGunHitsOnlyStrictlyInsideItsRangeAndNeverTheDead) {
    SpawnCaster("Gunner", FactionEnum::Ally);
    Entity* atRange = Spawn("AtRange", FactionEnum::Enemy, {4, 0});
    Entity* inside = Spawn("Inside", FactionEnum::Enemy, {0, 3.9f});
    Entity* dead = Spawn("Dead", FactionEnum::Enemy, {1, 0});
    dead->EntityData.SetHealth(-5);
    Step();
    MinigunDamageEffect gun;
    gun._damage = 3;
    gun._range = 4;
    gun._cCType = HitCCTypes::Damage;
    Watch(gun);
    struct Case {
        Entity* target;
        bool acts;
        float health;
    };
    for (const Case& c : {Case{atRange, false, 100}, Case{dead, false, -5}, Case{inside, true, 97}}) {
        SCOPED_TRACE(NameOf(c.target));
        events.clear();
        EXPECT_EQ(gun.EvaluateEffect(caster, InternalSkillTargetPayload(c.target)), c.acts);
        EXPECT_FLOAT_EQ(c.target->EntityData.Health(), c.health);
        EXPECT_EQ(events.size(), c.acts ? 2u : 0u);
    }
    EXPECT_TRUE(log.Has("Damage dealt by gun: -3"));
}

TEST_F(CasterEffectsTest, ABuffRaisesTheCastersSpeedForItsTimeAndAStanceLastsUntilRemoved) {
    Entity* mage = SpawnCaster("Mage", FactionEnum::Ally);
    Step();
    SelfBuffSkillEffect sprint;
    sprint._statusEffect->Identifier = "Sprint";
    sprint._statusEffect->Type = "Speed";
    sprint._statusEffect->Tags = {"Move"};
    sprint._statusEffect->DurationMax = 1;
    sprint._statusEffect->Modifier.Multiplier = 1.0f;
    SelfStatusSkillEffect stance;
    stance._statusEffect->Identifier = "Stance";
    stance._statusEffect->Type = "Speed";
    stance._statusEffect->Tags = {"Move"};
    stance._statusEffect->Modifier.Multiplier = -0.5f;
    SelfStatusRemoveSkillEffect cleanse;
    cleanse._statusEffectId = "Stance";

    EXPECT_TRUE(sprint.EvaluateEffect(caster, {}));
    EXPECT_FLOAT_EQ(mage->EntityMovement->_movementSpeed(), 4.0f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(mage->EntityMovement->_movementSpeed(), 2.0f);

    EXPECT_TRUE(stance.EvaluateEffect(caster, {}));
    StepSeconds(5);
    EXPECT_FLOAT_EQ(mage->EntityMovement->_movementSpeed(), 1.0f);
    EXPECT_TRUE(cleanse.EvaluateEffect(caster, {}));
    EXPECT_FLOAT_EQ(mage->EntityMovement->_movementSpeed(), 2.0f);
    EXPECT_TRUE(log.Has("removing:"));
}

TEST_F(CasterEffectsTest, AnAuraOpensOnTheCasterAndClosesByItsStatusIdentifier) {
    Entity* mage = SpawnCaster("Mage", FactionEnum::Ally, {2, 2});
    Engine::GameObject* auraTemplate = Create("Aura");
    auraTemplate->AddComponent<Hitter>();
    Step();
    AuraOpenSkillEffect open;
    open._auraTemplate = Engine::TemplateRef<Hitter>(auraTemplate);
    open._statusEffectTemp->Identifier = "Haste";
    AuraCloseSkillEffect close;
    close._auraIdentifier = "Haste";
    close._amountToDestroy = 1;

    EXPECT_TRUE(open.EvaluateEffect(caster, At({0, 0}, FactionEnum::Ally)));
    EXPECT_TRUE(open.EvaluateEffect(caster, At({0, 0}, FactionEnum::Ally)));
    std::vector<Hitter*> auras = mage->GetComponentsInChildren<Hitter>(true);
    ASSERT_EQ(auras.size(), 2u);
    EXPECT_EQ(auras[0]->transform()->Position(), Vector3(2, 2, 0));
    EXPECT_TRUE(auras[0]->Properties.RemoveStatusOnExit);
    EXPECT_EQ(auras[0]->Properties.CCType, HitCCTypes::StatusEffect);
    EXPECT_EQ(auras[0]->Properties.TargetFaction, FactionEnum::Ally);
    ASSERT_NE(auras[0]->Properties.StatusEffect, nullptr);
    EXPECT_EQ(auras[0]->Properties.StatusEffect->Identifier, "Haste");

    EXPECT_TRUE(close.EvaluateEffect(caster, {}));
    Step();
    EXPECT_EQ(mage->GetComponentsInChildren<Hitter>(true).size(), 1u) << "one of the two is closed";
}

} // namespace
} // namespace Tallowmere::Testing
