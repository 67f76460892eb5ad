// A frame of 200 casters that target, request, cast and run sequenced effects allocates nothing once it
// has settled. This binary counts the allocations made (tests/support/AllocationCounter).

#include "tests/framework/SkillSystem/SkillFixture.h"

#include "tests/support/AllocationCounter.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
namespace AllocationCounter = Tallowmere::Testing::AllocationCounter;

// Counts its evaluations, between its before- and after-cast events.
class CountingEffect : public SkillEffect {
public:
    static inline long Evaluations = 0;
    bool EvaluateEffect(EntityCaster*, const InternalSkillTargetPayload& payload) override {
        SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
        if (payload.Target) ++Evaluations;
        SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
        return true;
    }
};

// Asks for its skill every frame.
class Attacker final : public EntityController {
public:
    Engine::Ref<Skill> attack;
    void Update() override {
        EntityController::Update();
        TargetAndRequestSkill(attack.Get());
    }
};

using SkillSteadyStateAllocationTest = SkillFixture;

TEST_F(SkillSteadyStateAllocationTest, AFrameOf200CastersAllocatesNothing) {
    Engine::TypeRegistry::Global().Register<CountingEffect, SkillEffect>("CountingEffect");
    auto* windUp = Make<CountingEffect>("a wind-up with a name longer than any short-string buffer");
    auto* strike = Make<CountingEffect>("a strike with a name longer than any short-string buffer");
    auto* afterWindUp = Make<SkillEffectCompleteTriggerCondition>();
    afterWindUp->TargetEffect = windUp;
    afterWindUp->IsSingleCast = true;
    Skill* asset =
        MakeSkill("a cleave with a name longer than any short-string buffer", TargetingType::ClosestEnemy);
    asset->CooldownMaxBase = 0.1f;
    asset->CastConditions = {Make<CooldownCastCondition>()};
    asset->SkillEffectsContainers = {{windUp, {Make<SkillStartedTriggerCondition>()}},
                                     {strike, {afterWindUp}}};

    for (int i = 0; i < 200; ++i) {
        const FactionEnum faction = i % 2 == 0 ? FactionEnum::Ally : FactionEnum::Enemy;
        Entity* e = SpawnCaster("Caster", faction, {static_cast<float>(i % 20), static_cast<float>(i / 20)});
        auto* attacker = e->gameObject()->AddComponent<Attacker>();
        attacker->Entity = e;
        attacker->attack = CasterOf(e)->AddSkillCopy(*asset);
        CasterOf(e)->GetSkill(asset)->TargetFaction = i % 2 == 0 ? FactionEnum::Enemy : FactionEnum::Ally;
    }
    Step(10); // registration, first casts, every list at its size

    const long before = CountingEffect::Evaluations;
    AllocationCounter::Start();
    Step(30);
    const long allocations = AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(CountingEffect::Evaluations - before, 200 * 2 * 3) << "every caster keeps casting";
}

} // namespace
} // namespace Tallowmere::Testing
