// Skills as content authors them: a skill asset with its effects and conditions, each caster casting
// its own typed copy, effect flags cleared when a level initialises, and an effect whose authored values
// cannot work refused when it loads.

#include "tests/framework/SkillSystem/SkillFixture.h"

#include "framework/Core/LevelBehaviour.h"
#include "framework/SkillSystem/Skills/MiniGunSkill.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"

#include <algorithm>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using namespace Engine;

// An effect with a setting that only some values of make sense: it says so when it loads.
class PatternEffect : public RecordingEffect {
public:
    std::string Pattern = "Radial";
    std::string AuthoredValuesProblem() const override {
        if (Pattern == "Radial" || Pattern == "Parallel") return {};
        return "the pattern '" + Pattern + "' has no behaviour (use Radial or Parallel)";
    }
    static void Reflect(TypeBuilder<PatternEffect>& t) { t.Field("Pattern", &PatternEffect::Pattern); }
};

class SkillContentTest : public SkillFixture {
protected:
    SkillContentTest() {
        TypeRegistry& types = TypeRegistry::Global();
        RegisterPhysicsTypes(types);
        RegisterRenderTypes(types);
        types.Register<PatternEffect, RecordingEffect>("PatternEffect");
        files = std::make_shared<MemoryContentFiles>();
        files->Add("skills/burst.json", R"({"assets": [
            {"$id": "ready", "$type": "CooldownCastCondition"},
            {"$id": "started", "$type": "SkillStartedTriggerCondition"},
            {"$id": "aim", "$type": "RecordingEffect", "Label": "Aim"},
            {"$id": "after-aim", "$type": "SkillEffectCompleteTriggerCondition", "TargetEffect": {"$ref": "aim"},
             "IsSingleCast": true},
            {"$id": "fire", "$type": "RecordingEffect", "Label": "Fire"},
            {"$id": "burst", "$type": "MiniGunSkill", "TargetFaction": "Enemy", "TargetingType": "ClosestEnemy",
             "Range": 6, "CooldownMaxBase": 0.5, "CastConditions": [{"$ref": "ready"}],
             "SkillEffectsContainers": [
               {"SkillEffect": {"$ref": "aim"}, "TriggerConditions": [{"$ref": "started"}]},
               {"SkillEffect": {"$ref": "fire"}, "TriggerConditions": [{"$ref": "after-aim"}]}]}
        ]})");
        files->Add("characters/gunner.json", R"({"template": {"name": "Gunner", "components": [
            {"$type": "EntityStatusHandler"},
            {"$type": "PlayerCaster", "_availableSkills": ["skills/burst.json#burst"]},
            {"$type": "Entity", "EntityData": {"Faction": "Ally", "_health": 10, "HealthMax": 10}}]}})");
        files->Add("skills/spread.json", R"({"asset": {"$type": "PatternEffect", "Pattern": "Cone"}})");
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));
    }
    ~SkillContentTest() override {
        host.reset();
        world.reset();
        ContentLibrary::SetMain(nullptr);
    }

    std::shared_ptr<MemoryContentFiles> files;
};

TEST_F(SkillContentTest, EveryCasterCastsItsOwnTypedCopyOfAnAuthoredSkill) {
    auto* asset = dynamic_cast<MiniGunSkill*>(LoadAsset("skills/burst.json#burst"));
    ASSERT_NE(asset, nullptr);
    auto* first = InstantiateTemplate("characters/gunner.json", InstantiateOptions().At({0, 0, 0}))
                      ->GetComponent<Entity>();
    auto* second = InstantiateTemplate("characters/gunner.json", InstantiateOptions().At({0, 4, 0}))
                       ->GetComponent<Entity>();
    first->gameObject()->SetName("First");
    second->gameObject()->SetName("Second");
    Spawn("Goblin", FactionEnum::Enemy, {2, 0});
    Step();

    Skill* mine = CasterOf(first)->GetSkill(asset);
    Skill* theirs = CasterOf(second)->GetSkill(asset);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, asset);
    EXPECT_NE(mine, theirs);
    EXPECT_NE(dynamic_cast<MiniGunSkill*>(mine), nullptr) << "the copy keeps the skill's type";
    EXPECT_FLOAT_EQ(mine->Range, 6.0f);
    EXPECT_EQ(mine->CastConditions.at(0).Get(), asset->CastConditions.at(0).Get()) << "conditions are shared";
    SkillEffect* myAim = mine->SkillEffectsContainers.at(0).SkillEffect.Get();
    EXPECT_NE(myAim, asset->SkillEffectsContainers.at(0).SkillEffect.Get());
    EXPECT_NE(myAim, theirs->SkillEffectsContainers.at(0).SkillEffect.Get());
    EXPECT_EQ(static_cast<RecordingEffect*>(myAim)->Label, "Aim");

    // Each casts once; then only the first casts again. Its aim completes and its own fire follows: the
    // second's copy hears nothing of it (with shared effects it would fire again at its old target).
    for (Entity* gunner : {second, first, first}) {
        Skill* own = CasterOf(gunner)->GetSkill(asset);
        own->ResetSkillCooldown();
        InternalSkillTargetPayload payload;
        ASSERT_TRUE(SkillTargetHandler::HandleSkillTarget(gunner, own, payload));
        ASSERT_TRUE(CasterOf(gunner)->CanCast(own));
        ASSERT_TRUE(CasterOf(gunner)->TryCast(own, payload));
        Ran().clear();
        Step(3);
        const std::string name = gunner->gameObject()->Name();
        EXPECT_EQ(Ran(), (std::vector<std::string>{"Aim by " + name, "Fire by " + name}));
    }
    EXPECT_FLOAT_EQ(asset->CurrentCooldown(), 0.0f) << "the asset itself is never cast";
}

TEST_F(SkillContentTest, ALevelStartingClearsTheRunTimeFlagsOfEveryEffect) {
    auto* aim = dynamic_cast<RecordingEffect*>(LoadAsset("skills/burst.json#aim"));
    ASSERT_NE(aim, nullptr);
    auto* gunner = InstantiateTemplate("characters/gunner.json")->GetComponent<Entity>();
    Skill* mine = CasterOf(gunner)->GetSkill(LoadAsset<Skill>("skills/burst.json#burst"));
    SkillEffect* myAim = mine->SkillEffectsContainers.at(0).SkillEffect.Get();
    // A run that ended in the middle of a channel.
    for (SkillEffect* effect : {static_cast<SkillEffect*>(aim), myAim}) {
        effect->SkillEffectEvents.InvokeEffectChannelingStarted(effect, nullptr);
        effect->IsCasted = true;
    }
    ASSERT_TRUE(mine->IsChanneling());
    Core::LevelBehaviour::TriggerLevelInitialized();
    for (SkillEffect* effect : {static_cast<SkillEffect*>(aim), myAim}) {
        EXPECT_FALSE(effect->IsChanneling);
        EXPECT_FALSE(effect->IsCasted);
    }
    EXPECT_FALSE(mine->IsChanneling());
}

TEST_F(SkillContentTest, AnEffectWhoseAuthoredValuesCannotWorkIsRefusedWhenItLoads) {
    try {
        LoadAsset("skills/spread.json");
        ADD_FAILURE() << "the effect loaded";
    } catch (const ContentError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("skills/spread.json"), std::string::npos) << text;
        EXPECT_NE(text.find("the pattern 'Cone' has no behaviour"), std::string::npos) << text;
    }
    files->Add("skills/spread.json", R"({"asset": {"$type": "PatternEffect", "Pattern": "Parallel"}})");
    ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));
    EXPECT_NE(LoadAsset("skills/spread.json"), nullptr);
}

TEST_F(SkillContentTest, TheAuthoredSkillsPassTheContentCheck) {
    files->Remove("skills/spread.json");
    const ContentCheckReport report = CheckContent(files, TypeRegistry::Global());
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;
}

} // namespace
} // namespace Tallowmere::Testing
