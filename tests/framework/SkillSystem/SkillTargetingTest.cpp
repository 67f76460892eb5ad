// The target payload of each targeting type on one small scene, and the cast it leads to; the direction
// rules on one fixture.

#include "tests/framework/SkillSystem/SkillFixture.h"

#include "framework/SkillSystem/Skills/MiniGunSkill.h"
#include "framework/SkillSystem/Targeting/DirectionService.h"

#include <optional>
#include <stdexcept>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;

// Hero (Ally) at the origin; Goblin (Enemy) at (3, 0); Orc (Enemy) at (0, 5); Sheep (Neutral) at (-4, 0).
class SkillTargetingTest : public SkillFixture {
protected:
    SkillTargetingTest() {
        hero = SpawnCaster("Hero", FactionEnum::Ally, {0, 0});
        Spawn("Goblin", FactionEnum::Enemy, {3, 0});
        orc = Spawn("Orc", FactionEnum::Enemy, {0, 5});
        Spawn("Sheep", FactionEnum::Neutral, {-4, 0});
        Step();
    }
    Entity* hero = nullptr;
    Entity* orc = nullptr;
};

TEST_F(SkillTargetingTest, EachTargetingTypeBuildsItsPayloadAndLeadsToItsCast) {
    struct Case {
        const char* name;
        TargetingType targeting;
        FactionEnum faction;
        float range;
        bool withMainTarget;
        bool handled;             // HandleSkillTarget's answer
        const char* target;       // the payload's target ("none")
        Engine::Vector3 position; // the payload's world position
        bool castable;            // the caster's CanCast
        bool cast;                // whether the request ends in a cast
    };
    const Engine::Vector3 origin(0.0f), goblinAt(3, 0, 0), orcAt(0, 5, 0);
    const std::vector<Case> cases = {
        {"None", TargetingType::None, FactionEnum::Enemy, 0, false, true, "Hero", origin, true, true},
        {"Self", TargetingType::Self, FactionEnum::Enemy, 0, false, true, "Hero", origin, true, true},
        {"ClosestEnemy", TargetingType::ClosestEnemy, FactionEnum::Enemy, 0, false, true, "Goblin", goblinAt,
         true, true},
        {"ClosestEnemy of a faction with a bit of two", TargetingType::ClosestEnemy,
         FactionEnum::Neutral | FactionEnum::Enemy, 0, false, true, "Goblin", goblinAt, true, true},
        {"ClosestEnemy of nobody's faction", TargetingType::ClosestEnemy, FactionEnum::All, 0, false, false,
         "none", origin, false, false},
        {"ClosestEnemyInRange inside", TargetingType::ClosestEnemyInRange, FactionEnum::Enemy, 3.01f, false,
         true, "Goblin", goblinAt, true, true},
        // Exactly at the range: the payload is built, the request is not made.
        {"ClosestEnemyInRange at the range", TargetingType::ClosestEnemyInRange, FactionEnum::Enemy, 3, false,
         false, "Goblin", goblinAt, true, false},
        // An empty payload that allows the request; the cast refuses it for want of a target.
        {"InShape", TargetingType::InShape, FactionEnum::Enemy, 0, false, true, "none", origin, true, false},
        {"MainTarget", TargetingType::MainTarget, FactionEnum::Enemy, 0, true, true, "Orc", orcAt, true,
         true},
        {"MainTarget without one", TargetingType::MainTarget, FactionEnum::Enemy, 0, false, false, "none",
         origin, false, false},
        // No elite kind: never requested, although CanCast only needs someone of the faction.
        {"ClosestEliteEnemy", TargetingType::ClosestEliteEnemy, FactionEnum::Enemy, 0, false, false, "none",
         origin, true, false},
        {"EliteEnemyInShape", TargetingType::EliteEnemyInShape, FactionEnum::Enemy, 0, false, false, "none",
         origin, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill* skill = MakeSkill(c.name, c.targeting, c.faction);
        skill->Range = c.range;
        CasterOf(hero)->AddSkill(skill);
        hero->MainTarget = c.withMainTarget ? orc : nullptr;
        int casts = 0;
        skill->SkillEvents.OnSkillCast.Add([&](Skill*, const SkillEventArgs*) { ++casts; });

        InternalSkillTargetPayload payload;
        EXPECT_EQ(SkillTargetHandler::HandleSkillTarget(hero, skill, payload), c.handled);
        EXPECT_EQ(NameOf(payload.Target.Get()), c.target);
        EXPECT_EQ(payload.TargetWorldPos, c.position);
        EXPECT_EQ(payload.TargetFaction, payload.Target ? c.faction : FactionEnum::None);
        EXPECT_EQ(CasterOf(hero)->CanCast(skill), c.castable);

        EXPECT_EQ(Request(hero, skill), c.handled);
        EXPECT_EQ(casts, c.cast ? 1 : 0);
        EXPECT_EQ(NameOf(skill->Target.Get()), c.cast ? c.target : "none");
        CasterOf(hero)->RemoveSkill(skill);
    }
}

TEST_F(SkillTargetingTest, ATargetingTypeOutsideTheEnumerationIsAnError) {
    Skill* skill = MakeSkill("Broken", static_cast<TargetingType>(42));
    InternalSkillTargetPayload payload;
    EXPECT_THROW(SkillTargetHandler::HandleSkillTarget(hero, skill, payload), std::out_of_range);
    EXPECT_THROW(CasterOf(hero)->CanCast(skill), std::out_of_range);
    EXPECT_THROW(SkillTargetHandler::HandleSkillEffectTarget(CasterOf(hero), nullptr, payload),
                 std::logic_error);
}

TEST_F(SkillTargetingTest, TheGunTargetsTheClosestStrictlyInsideItsRange) {
    Skill* gun = MakeSkill("Gun", TargetingType::ClosestEnemy);
    for (float range : {3.0f, 3.5f}) {
        SCOPED_TRACE(range);
        gun->Range = range;
        InternalSkillTargetPayload payload;
        EXPECT_EQ(SkillTargetHandler::HandleGunTarget(CasterOf(hero), gun, payload), range > 3.0f);
        EXPECT_EQ(NameOf(payload.Target.Get()), "Goblin");
    }
}

TEST_F(SkillTargetingTest, AMinigunKeepsATargetWithinItsRangeThatCanBeHit) {
    auto* gun = Make<MiniGunSkill>("Minigun");
    CasterOf(hero)->AddSkill(gun);
    Engine::GameObject* post = Create("Post", nullptr, false);
    post->transform()->SetPosition({1, 0, 0});
    auto* unhittable = post->AddComponent<Entity>();
    post->SetActive(true);
    struct Case {
        const char* name;
        Entity* target;
        float range;
        bool valid;
    };
    for (const Case& c :
         {Case{"at the range", orc, 5.0f, true}, Case{"beyond it", orc, 4.99f, false},
          Case{"nothing to hit", unhittable, 5.0f, false}, Case{"no target", nullptr, 5.0f, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gun->ValidateTarget(c.target, c.range), c.valid);
    }
}

TEST_F(SkillTargetingTest, TheDirectionRulesOnOneFixture) {
    // Origin O: the hero at (0, 0), walking along (0, 1) (its last move request). Target T: the orc at
    // (0, 5). Targeted position P: (4, 5).
    hero->EntityMovement->TryMove({0, 1, 0}, 0.0f);
    const Engine::Vector2 P(4, 5);
    using D = DirectionService::DirectionType;
    struct Case {
        D type;
        Engine::Vector2 expected;
    };
    for (const Case& c :
         {Case{D::None, {0, 0}}, Case{D::TargetToOrigin, {0, -1}}, Case{D::OriginToTarget, {0, 1}},
          Case{D::TargetToTargetPos, {1, 0}}, Case{D::TargetPosToTarget, {-1, 0}},
          Case{D::TowardsTheWalkingDir, {0, 1}}, Case{D::AwayFromWalkingDir, {0, -1}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(DirectionService::GetDirection(c.type, hero, orc, P), c.expected);
        EXPECT_EQ(DirectionService::GetDirection(c.type, hero, orc->EntityFW2DPosition(), P), c.expected);
        const Engine::Vector3 expected3D(c.expected.x, c.expected.y, 0.0f);
        EXPECT_EQ(DirectionService::GetDirection3D(c.type, hero, orc, {4, 5, 0}), expected3D);
        if (c.type == D::TowardsTheWalkingDir || c.type == D::AwayFromWalkingDir) {
            // Only an entity walks: with a position as origin the rule is outside the table.
            EXPECT_THROW(DirectionService::GetDirection(c.type, Engine::Vector2(0, 0), orc, P),
                         std::out_of_range);
            EXPECT_EQ(DirectionService::GetDirection(c.type, hero), c.expected);
        } else {
            EXPECT_EQ(DirectionService::GetDirection(c.type, Engine::Vector2(0, 0), orc, P), c.expected);
            EXPECT_EQ(DirectionService::GetDirection3D(c.type, Engine::Vector3(0.0f),
                                                       Engine::Vector3(0, 5, 0), Engine::Vector3(4, 5, 0)),
                      expected3D);
        }
    }
    // Not normalised: the walking direction is what the movement was asked for. Coincident points give
    // zero; a value outside the enumeration is an error naming the parameter.
    EXPECT_EQ(DirectionService::GetDirection(D::OriginToTarget, hero, hero, P), Engine::Vector2(0, 0));
    EXPECT_EQ(DirectionService::GetDirection(D::TargetToOrigin, Engine::Vector2(1, 1),
                                             Engine::Vector2(1, 1.000001f), P),
              Engine::Vector2(0, 0));
    try {
        DirectionService::GetDirection(static_cast<D>(9), Engine::Vector2(0, 0), Engine::Vector2(1, 0), P);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("directionType"), std::string::npos);
    }
    // An absent entity stands nowhere: no direction.
    EXPECT_EQ(DirectionService::GetDirection(D::OriginToTarget, hero, nullptr, P), Engine::Vector2(0, 0));
}

} // namespace
} // namespace Tallowmere::Testing
