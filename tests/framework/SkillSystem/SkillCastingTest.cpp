// Casting: cast conditions and the cooldown, what a refused cast leaves alone, the order effects run in
// through their trigger conditions, and the trigger conditions' subscriptions over many casts.

#include "tests/framework/SkillSystem/SkillFixture.h"

#include "framework/SkillSystem/Skills/PassiveSkill.h"

#include "engine/content/AssetDatabase.h"

#include <algorithm>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;

class SkillCastingTest : public SkillFixture {
protected:
    SkillCastingTest() {
        hero = SpawnCaster("Hero", FactionEnum::Ally);
        goblin = Spawn("Goblin", FactionEnum::Enemy, {3, 0});
        Step();
    }
    // Casts the skill at the goblin directly through the caster (no request checks).
    bool CastAtGoblin(Skill* skill) {
        return CasterOf(hero)->TryCast(skill, InternalSkillTargetPayload(goblin));
    }

    Entity* hero = nullptr;
    Entity* goblin = nullptr;
};

TEST_F(SkillCastingTest, TheCooldownConditionRefusesUntilTheCooldownHasRunDown) {
    Skill* bolt = MakeSkill("Bolt", TargetingType::ClosestEnemy);
    bolt->CooldownMaxBase = 2.0f;
    auto* cooldown = Make<CooldownCastCondition>();
    bolt->CastConditions = {cooldown};
    CasterOf(hero)->AddSkill(bolt);

    ASSERT_TRUE(Request(hero, bolt));
    EXPECT_FLOAT_EQ(bolt->CurrentCooldown(), 2.0f);
    EXPECT_FLOAT_EQ(cooldown->Evaluate(bolt), 0.0f); // 1 - 2 / 2
    EXPECT_FALSE(CasterOf(hero)->CanCast(bolt));

    StepSeconds(1.5);
    EXPECT_NEAR(cooldown->Evaluate(bolt), 0.75f, 0.011f);
    EXPECT_FALSE(CasterOf(hero)->CanCast(bolt));

    bolt->SetCurrentCooldown(0.01f); // "ready" includes the last hundredth
    EXPECT_FLOAT_EQ(cooldown->Evaluate(bolt), 1.0f);
    EXPECT_TRUE(CasterOf(hero)->CanCast(bolt));
    EXPECT_TRUE(Request(hero, bolt));
    EXPECT_FLOAT_EQ(bolt->CurrentCooldown(), 2.0f);
}

TEST_F(SkillCastingTest, CastConditionsMustAllPassAndAreAskedInOrder) {
    Skill* bolt = MakeSkill("Bolt", TargetingType::ClosestEnemy);
    auto* first = Make<SwitchCondition>();
    auto* second = Make<SwitchCondition>();
    bolt->CastConditions = {first, second};
    CasterOf(hero)->AddSkill(bolt);
    int casts = 0;
    bolt->SkillEvents.OnSkillCast.Add([&](Skill*, const SkillEventArgs*) { ++casts; });

    struct Case {
        float first, second;
        bool castable;
    };
    for (const Case& c : {Case{1, 1, true}, Case{0.99f, 1, false}, Case{1, 0, false}, Case{2, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        first->answer = c.first;
        second->answer = c.second;
        EXPECT_EQ(CasterOf(hero)->CanCast(bolt), c.castable);
        const int before = casts;
        Request(hero, bolt);
        EXPECT_EQ(casts - before, c.castable ? 1 : 0);
    }
}

TEST_F(SkillCastingTest, ARefusedCastChangesNothing) {
    Skill* bolt = MakeSkill("Bolt", TargetingType::ClosestEnemy);
    bolt->CooldownMaxBase = 1.0f;
    bolt->CastConditions = {Make<CooldownCastCondition>()};
    CasterOf(hero)->AddSkill(bolt);
    ASSERT_TRUE(CastAtGoblin(bolt));
    ASSERT_TRUE(bolt->Payload.has_value());
    const Engine::Vector3 aimedAt = bolt->Payload->TargetWorldPos;

    Entity* orc = Spawn("Orc", FactionEnum::Enemy, {1, 0});
    Step();
    // The cooldown refuses the request; a cast without a target refuses itself.
    EXPECT_FALSE(CasterOf(hero)->CanCast(bolt));
    Request(hero, bolt);
    bolt->SetCurrentCooldown(0.0f);
    EXPECT_FALSE(CasterOf(hero)->TryCast(bolt, InternalSkillTargetPayload(Engine::Vector3(9, 9, 0))));
    EXPECT_FALSE(bolt->Cast(nullptr, InternalSkillTargetPayload(orc)));

    EXPECT_EQ(bolt->Target.Get(), goblin);
    EXPECT_EQ(bolt->Caster.Get(), CasterOf(hero));
    EXPECT_EQ(bolt->Payload->Target.Get(), goblin);
    EXPECT_EQ(bolt->Payload->TargetWorldPos, aimedAt);
    EXPECT_FLOAT_EQ(bolt->CurrentCooldown(), 0.0f);
}

TEST_F(SkillCastingTest, EffectsRunInTriggerOrder) {
    struct Case {
        const char* name;
        bool followUpListedFirst;
        std::vector<std::vector<std::string>> perTick;
    };
    const std::vector<Case> cases = {
        // The follow-up comes after the effect it waits for: both in the tick after the cast.
        {"after", false, {{"Wind-up by Hero", "Strike by Hero"}, {}}},
        // Listed before it: the completion arms it for the next tick.
        {"before", true, {{"Wind-up by Hero"}, {"Strike by Hero"}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill* combo = MakeSkill(std::string("Combo ") + c.name);
        RecordingEffect* windUp = MakeEffect("Wind-up");
        RecordingEffect* strike = MakeEffect("Strike");
        if (c.followUpListedFirst)
            combo->SkillEffectsContainers = {After(windUp, strike), OnCast(windUp)};
        else
            combo->SkillEffectsContainers = {OnCast(windUp), After(windUp, strike)};
        CasterOf(hero)->AddSkill(combo);
        Step(); // nothing runs before the first cast
        EXPECT_TRUE(Ran().empty());

        ASSERT_TRUE(CastAtGoblin(combo));
        EXPECT_TRUE(Ran().empty()) << "casting runs no effect";
        for (size_t tick = 0; tick < c.perTick.size(); ++tick) {
            Ran().clear();
            Step();
            EXPECT_EQ(Ran(), c.perTick[tick]) << "tick " << tick;
        }
        CasterOf(hero)->RemoveSkill(combo);
        Ran().clear();
    }
}

TEST_F(SkillCastingTest, TriggerConditionsAreAskedUpToTheFirstThatFails) {
    // Two one-shot triggers on one effect: [started, completion of an effect that never ran]. The first
    // is used up although the effect does not run; listed the other way round it stays armed.
    for (bool startedFirst : {true, false}) {
        SCOPED_TRACE(startedFirst ? "started first" : "started second");
        Skill* skill = MakeSkill("Guarded");
        RecordingEffect* never = MakeEffect("Never");
        RecordingEffect* guarded = MakeEffect("Guarded");
        auto* started = Make<SkillStartedTriggerCondition>();
        auto* completion = Make<SkillEffectCompleteTriggerCondition>();
        completion->TargetEffect = never;
        completion->IsSingleCast = true;
        skill->SkillEffectsContainers = {
            {guarded, startedFirst ? std::vector<Engine::Ref<TriggerCondition>>{started, completion}
                                   : std::vector<Engine::Ref<TriggerCondition>>{completion, started}}};
        CasterOf(hero)->AddSkill(skill);
        ASSERT_TRUE(CastAtGoblin(skill));
        Step();
        EXPECT_TRUE(Ran().empty());
        auto* startedClone = static_cast<SkillStartedTriggerCondition*>(
            skill->SkillEffectsContainers[0].TriggerConditions[startedFirst ? 0 : 1].Get());
        EXPECT_EQ(startedClone->Trigger(), !startedFirst);
        CasterOf(hero)->RemoveSkill(skill);
    }
}

TEST_F(SkillCastingTest, ARepeatingCompletionTriggerRunsEveryTickUntilTheNextCast) {
    Skill* skill = MakeSkill("Channel");
    RecordingEffect* open = MakeEffect("Open");
    RecordingEffect* pulse = MakeEffect("Pulse");
    skill->SkillEffectsContainers = {OnCast(open), After(open, pulse, false)};
    CasterOf(hero)->AddSkill(skill);
    ASSERT_TRUE(CastAtGoblin(skill));
    Step(3);
    EXPECT_EQ(Ran(),
              (std::vector<std::string>{"Open by Hero", "Pulse by Hero", "Pulse by Hero", "Pulse by Hero"}));
    Ran().clear();
    ASSERT_TRUE(CastAtGoblin(skill)); // disarms the pulse until the open completes again
    Step();
    EXPECT_EQ(Ran(), (std::vector<std::string>{"Open by Hero", "Pulse by Hero"}));
}

TEST_F(SkillCastingTest, TheListenersOfASharedEffectStayOnePerCasterOverAThousandCasts) {
    // Two casters with shallow copies of one skill: both copies use the same effect assets.
    RecordingEffect* swing = MakeEffect("Swing");
    RecordingEffect* followUp = MakeEffect("Follow-up");
    Skill* pattern = MakeSkill("Swing");
    pattern->SkillEffectsContainers = {OnCast(swing), After(swing, followUp)};
    std::unique_ptr<Skill> heroSkill = Engine::CloneAsset(*pattern);
    std::unique_ptr<Skill> knightSkill = Engine::CloneAsset(*pattern);
    Entity* knight = SpawnCaster("Knight", FactionEnum::Ally, {0, 1});
    Step();
    CasterOf(hero)->AddSkill(heroSkill.get());
    CasterOf(knight)->AddSkill(knightSkill.get());
    Engine::Event<SkillEffect*, const SkillEffectEventArgs*>& completed =
        swing->SkillEffectEvents.OnEffectAfterCast;
    ASSERT_EQ(completed.Count(), 2);

    for (int i = 0; i < 1000; ++i) {
        CasterOf(hero)->TryCast(heroSkill.get(), InternalSkillTargetPayload(goblin));
        CasterOf(knight)->TryCast(knightSkill.get(), InternalSkillTargetPayload(goblin));
        Step();
    }
    EXPECT_EQ(completed.Count(), 2);
    EXPECT_EQ(heroSkill->SkillEvents.OnSkillCast.Count(), 2); // its started and completion clones
    EXPECT_EQ(std::count(Ran().begin(), Ran().end(), "Follow-up by Hero"), 1000);

    // Adding the skill again replaces its trigger clones instead of adding to them.
    CasterOf(hero)->AddSkill(heroSkill.get());
    EXPECT_EQ(completed.Count(), 2);
    EXPECT_EQ(CasterOf(hero)->GetTempSkillList().size(), 1u);

    CasterOf(hero)->RemoveSkill(heroSkill.get());
    EXPECT_EQ(completed.Count(), 1);
    Engine::Object::DestroyImmediate(knight->gameObject());
    EXPECT_EQ(completed.Count(), 0);
    EXPECT_EQ(knightSkill->SkillEvents.OnSkillCast.Count(), 0);
}

TEST_F(SkillCastingTest, AnEffectWhoseTargetWasDestroyedSinceTheCastIsSkipped) {
    Skill* skill = MakeSkill("Bolt");
    RecordingEffect* bolt = MakeEffect("Bolt");
    RecordingEffect* always = MakeEffect("Always");
    skill->SkillEffectsContainers = {OnCast(bolt), {always, {}}};
    CasterOf(hero)->AddSkill(skill);
    ASSERT_TRUE(CastAtGoblin(skill));
    goblin->EntityData.SetHealth(-1.0f); // a dead target that still exists keeps being the target
    Step();
    EXPECT_EQ(Ran(), (std::vector<std::string>{"Bolt by Hero", "Always by Hero"}));

    ASSERT_TRUE(CastAtGoblin(skill));
    Engine::Object::DestroyImmediate(goblin->gameObject());
    Ran().clear();
    Step(2);
    EXPECT_TRUE(Ran().empty());
    EXPECT_TRUE(skill->Payload->TargetIsGone());
    // The started trigger was used up by the skipped tick: a new cast runs the bolt once.
    Entity* orc = Spawn("Orc", FactionEnum::Enemy, {1, 0});
    Step();
    Ran().clear();
    ASSERT_TRUE(CasterOf(hero)->TryCast(skill, InternalSkillTargetPayload(orc)));
    Step();
    EXPECT_EQ(Ran(), (std::vector<std::string>{"Bolt by Hero", "Always by Hero"}));
}

TEST_F(SkillCastingTest, APassiveSkillStaysOnCooldownOnceCast) {
    auto* aura = Make<PassiveSkill>("Aura");
    aura->TargetingType = TargetingType::Self;
    aura->CooldownMaxBase = 1.0f;
    aura->CastConditions = {Make<CooldownCastCondition>()};
    CasterOf(hero)->AddSkill(aura);
    ASSERT_TRUE(Request(hero, aura));
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(aura->CurrentCooldown(), 1.0f);
    EXPECT_FALSE(CasterOf(hero)->CanCast(aura));
}

TEST_F(SkillCastingTest, AnEntityHoldsAMovementLockWhileOneOfItsSkillsChannels) {
    Skill* dash = MakeSkill("Dash");
    Skill* roll = MakeSkill("Roll");
    Entity* knight = SpawnCaster("Knight", FactionEnum::Ally, {0, 2}, {dash});
    CasterOf(knight)->AddSkill(roll); // before the entity's first frame: it listens to this one too
    Step();
    Skill* ownDash = CasterOf(knight)->GetSkill(dash);
    ASSERT_NE(ownDash, nullptr);
    ASSERT_NE(ownDash, dash);
    EntityMovement* movement = knight->EntityMovement.Get();
    ownDash->SkillEvents.InvokeSkillChannellingStarted(ownDash, nullptr);
    roll->SkillEvents.InvokeSkillChannellingStarted(roll, nullptr);
    ownDash->SkillEvents.InvokeSkillChannellingEnded(ownDash, nullptr);
    EXPECT_FALSE(movement->CanMove()); // the roll still channels
    roll->SkillEvents.InvokeSkillChannellingEnded(roll, nullptr);
    EXPECT_TRUE(movement->CanMove());

    Engine::Object::DestroyImmediate(knight->gameObject());
    EXPECT_EQ(roll->SkillEvents.OnSkillChannellingStarted.Count(), 0);
    EXPECT_EQ(roll->SkillEvents.OnSkillChannellingEnded.Count(), 0);
}

TEST_F(SkillCastingTest, TheRequestWarnsWithoutACasterOrWithASkillTheCasterDoesNotHold) {
    Skill* held = MakeSkill("Held");
    Skill* stranger = MakeSkill("Stranger");
    CasterOf(hero)->AddSkill(held);
    Engine::GameObject* g = Create("Ghost", nullptr, false);
    auto* ghostController = g->AddComponent<TestController>();
    g->AddComponent<Entity>()->EntityData.Faction = FactionEnum::Ally;
    g->SetActive(true);
    Step();

    struct Case {
        TestController* controller;
        Skill* skill;
        const char* warning;
    };
    for (const Case& c : {Case{ghostController, held, "Null caster tried to execute skill cast"},
                          Case{ControllerOf(hero), stranger, "Null skill tried to execute skill cast"},
                          Case{ControllerOf(hero), held, nullptr}}) {
        SCOPED_TRACE(c.skill->Name());
        log.Clear();
        EXPECT_EQ(c.controller->CheckSkillRequest(c.skill) != nullptr, c.warning == nullptr);
        EXPECT_EQ(log.CountLevel(Engine::LogLevel::Warning), c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning, c.warning), 1);
        }
    }
}

TEST_F(SkillCastingTest, TheDefaultConditionsPassAndSayThatAnOverrideIsMissing) {
    struct BareTrigger : TriggerCondition {
        void InitializeTrigger(const TriggerInitData&) override {}
    };
    CastCondition cast;
    BareTrigger trigger;
    EXPECT_FLOAT_EQ(cast.Evaluate(nullptr), 1.0f);
    EXPECT_TRUE(trigger.Trigger());
    EXPECT_EQ(log.Count("Default CastCondition.Evaluate being called. Please check your overrides!"), 1);
    EXPECT_EQ(log.Count("Default TriggerCondition.Trigger called. Please check your overrides!"), 1);
}

TEST_F(SkillCastingTest, ASelfSkillOfACasterWithoutAnEntityIsAnErrorNotACast) {
    Engine::GameObject* g = Create("Totem");
    auto* caster = g->AddComponent<PlayerCaster>();
    Skill* ward = MakeSkill("Ward", TargetingType::Self);
    caster->AddSkill(ward);
    EXPECT_FALSE(caster->CanCast(ward));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Something has went terribly wrong"), 1);
}

} // namespace
} // namespace Tallowmere::Testing
