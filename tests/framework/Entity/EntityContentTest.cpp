// Entities, hitters and status effects as content authors them: factions and hit kinds as flags, status
// templates as owned values of their own class.

#include "tests/framework/Entity/EntityFixture.h"

#include "framework/Entity/Hits/DefaultHittable.h"
#include "framework/Entity/Hits/Hitter.h"
#include "framework/Entity/StatusEffects/ModifierStatusEffect.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using namespace Engine;

class EntityContentTest : public EntityFixture {
protected:
    EntityContentTest() {
        TypeRegistry& types = TypeRegistry::Global();
        RegisterPhysicsTypes(types);
        RegisterRenderTypes(types);
        RegisterFrameworkTypes(types);
        files = std::make_shared<MemoryContentFiles>();
        files->Add("characters/knight.json", R"({"template": {"name": "Knight", "components": [
            {"$type": "ModifierHandler"},
            {"$type": "EntityStatusHandler"},
            {"$type": "DefaultHittable"},
            {"$type": "Rigidbody2D", "gravityScale": 0},
            {"$type": "Knockback", "_heightCurve": [[0, 0], [0.5, 1], [1, 0]]},
            {"$type": "EntityMovement"},
            {"$type": "Entity", "EntityData": {"Faction": ["Ally", "Neutral"], "_health": 80, "HealthMax": 100,
              "DamageBase": 1.5,
              "MovementSpeedBase": {"BaseValue": 3, "ModifiableType": "Speed", "ModifiableTags": ["Move"]}}}]}})");
        files->Add("skills/frost-aura.json", R"({"template": {"name": "Frost aura", "components": [
            {"$type": "Hitter", "BaseRadius": 4, "RadiusMultiplier": 0.5, "Properties": {
              "CCType": ["StatusEffect"], "TargetFaction": ["Ally", "Enemy"], "RemoveStatusOnExit": true,
              "StatusEffect": {"$type": "ModifierStatusEffect", "Identifier": "Frost", "Type": "Speed",
                "Tags": ["Move"], "DurationMax": 3,
                "Modifier": {"ModifierIdentifier": "frost", "Multiplier": -0.5}}}}]}})");
        library = std::make_shared<ContentLibrary>(files);
        ContentLibrary::SetMain(library);
    }
    ~EntityContentTest() override {
        host.reset();
        world.reset();
        ContentLibrary::SetMain(nullptr);
    }

    std::shared_ptr<MemoryContentFiles> files;
    std::shared_ptr<ContentLibrary> library;
};

TEST_F(EntityContentTest, AnAuthoredEntityAndAuraPassTheCheckAndPlay) {
    const ContentCheckReport report = CheckContent(files, TypeRegistry::Global());
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;

    auto* knight = InstantiateTemplate("characters/knight.json")->GetComponent<Entity>();
    Step();
    EXPECT_EQ(knight->EntityData.Faction, FactionEnum::Ally | FactionEnum::Neutral);
    EXPECT_EQ(registry->GetFilteredEntities(FactionEnum::Neutral).size(), 1u);
    EXPECT_NE(knight->EntityHittable.Get(), nullptr);
    EXPECT_FLOAT_EQ(knight->EntityMovement->_movementSpeed(), 3.0f);

    auto* aura = InstantiateTemplate("skills/frost-aura.json")->GetComponent<Hitter>();
    EXPECT_FLOAT_EQ(aura->Radius(), 2.0f);
    EXPECT_EQ(aura->Properties.TargetFaction, FactionEnum::Ally | FactionEnum::Enemy);
    ASSERT_NE(dynamic_cast<ModifierStatusEffect*>(aura->Properties.StatusEffect.get()), nullptr);
    // The authored contact: meant for allies, so it applies.
    static_cast<DefaultHittable*>(knight->EntityHittable.Get())->CheckHitter(aura);
    EXPECT_FLOAT_EQ(knight->EntityMovement->_movementSpeed(), 1.5f);
    auto* live =
        dynamic_cast<ModifierStatusEffect*>(knight->EntityStatusHandler->StatusEffects().at(0).get());
    ASSERT_NE(live, nullptr);
    EXPECT_FLOAT_EQ(live->Duration, 3.0f);
}

TEST_F(EntityContentTest, AFactionThatDoesNotExistIsAnErrorThatNamesTheChoices) {
    files->Add("characters/pirate.json", R"({"template": {"name": "Pirate", "components": [
        {"$type": "Entity", "EntityData": {"Faction": ["Ally", "Pirates"]}}]}})");
    const ContentCheckReport report = CheckContent(files, TypeRegistry::Global());
    ASSERT_TRUE(report.HasProblems());
    EXPECT_NE(report.issues.front().ToString().find("None, Ally, Neutral, Enemy or All"), std::string::npos)
        << report.issues.front().ToString();
    EXPECT_NE(report.issues.front().ToString().find("/Faction/1"), std::string::npos);
}

} // namespace
} // namespace Tallowmere::Testing
