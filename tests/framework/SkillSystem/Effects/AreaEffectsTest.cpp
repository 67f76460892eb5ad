// Effects that hit what lies in a shape: the circle around a point and the cone from the caster. The
// target's own damage factor applies; dead targets are skipped; nothing inside raises no event.

#include "tests/framework/SkillSystem/Effects/EffectFixture.h"

#include "framework/Core/Shapes/Circle.h"
#include "framework/Core/Shapes/Rectangle.h"
#include "framework/SkillSystem/Effects/AoEEffect.h"
#include "framework/SkillSystem/Effects/ConeDamageSkillEffect.h"
#include "framework/SkillSystem/Effects/ConeSlowSkillEffect.h"

#include "engine/core/Transform.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using Engine::Vector2;

class AreaEffectsTest : public EffectFixture {
protected:
    std::unique_ptr<AoEEffect> Blast(float radius) {
        auto blast = std::make_unique<AoEEffect>();
        blast->SetName("Blast");
        blast->_shape = std::make_shared<Core::Circle>(Vector2(0, 0), radius);
        blast->_damage = 10;
        blast->_cCType = HitCCTypes::Damage;
        blast->_faction = FactionEnum::Enemy;
        Watch(*blast);
        return blast;
    }
};

TEST_F(AreaEffectsTest, ACircleHitsWhatIsInsideWithEachTargetsOwnFactor) {
    SpawnCaster("Mage", FactionEnum::Ally);
    Entity* near = Spawn("Near", FactionEnum::Enemy, {5.5f, 0});
    Entity* sturdy = Spawn("Sturdy", FactionEnum::Enemy, {5, 1});
    sturdy->EntityData.DamageBase = 0; // the target's factor: no damage however large the effect's
    Entity* far = Spawn("Far", FactionEnum::Enemy, {8, 0});
    Entity* friendOfMage = Spawn("Friend", FactionEnum::Ally, {5, 0});
    Engine::GameObject* visual = Create("Ring");
    visual->SetTag("Ring");
    Step();
    auto blast = Blast(2);
    blast->_aoeTemplate = Engine::TemplateRef<Engine::GameObject>(visual);

    EXPECT_TRUE(blast->EvaluateEffect(caster, At({5, 0}, FactionEnum::Enemy)));
    EXPECT_FLOAT_EQ(near->EntityData.Health(), 90);
    EXPECT_FLOAT_EQ(sturdy->EntityData.Health(), 100);
    EXPECT_FLOAT_EQ(far->EntityData.Health(), 100);
    EXPECT_FLOAT_EQ(friendOfMage->EntityData.Health(), 100) << "the payload's faction picks the targets";
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after", "before", "after"}));
    EXPECT_TRUE(log.Has("Total damage:-10 by Blast"));
    // The shared circle moved to the point, and the ring spawned there at the radius.
    EXPECT_EQ(blast->_shape->Center, Vector2(5, 0));
    bool ringAtPoint = false;
    for (Engine::GameObject* ring : Engine::GameObject::FindAllWithTag("Ring"))
        if (ring != visual && ring->transform()->Position() == Engine::Vector3(5, 0, 0) &&
            ring->transform()->LocalScale() == Engine::Vector3(2.0f))
            ringAtPoint = true;
    EXPECT_TRUE(ringAtPoint);
}

TEST_F(AreaEffectsTest, NothingInsideRaisesNoEventAndTheDeadAreSkipped) {
    SpawnCaster("Mage", FactionEnum::Ally);
    Entity* dead = Spawn("Dead", FactionEnum::Enemy, {0, 0});
    dead->EntityData.SetHealth(-1);
    Step();
    auto blast = Blast(2);
    EXPECT_TRUE(blast->EvaluateEffect(caster, At({20, 0}, FactionEnum::Enemy)));
    EXPECT_TRUE(blast->EvaluateEffect(caster, At({0, 0}, FactionEnum::Enemy)));
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(dead->EntityData.Health(), -1);
}

TEST_F(AreaEffectsTest, AShapeThatIsNotACircleStillFindsWhatIsInsideAndWarnsOnce) {
    SpawnCaster("Mage", FactionEnum::Ally);
    Entity* inside = Spawn("Inside", FactionEnum::Enemy, {0.5f, 0.5f});
    Step();
    auto blast = Blast(1);
    blast->_shape = std::make_shared<Core::Rectangle>(Vector2(0, 0), Vector2(2, 2), 0.0f);
    blast->EvaluateEffect(caster, At({0, 0}, FactionEnum::Enemy));
    blast->EvaluateEffect(caster, At({0, 0}, FactionEnum::Enemy));
    EXPECT_FLOAT_EQ(inside->EntityData.Health(), 80);
    int warnings = 0;
    for (const std::string& line : log.lines)
        if (line.find("not a Circle") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AreaEffectsTest, AConeHitsAlongTheDirectionToThePoint) {
    Entity* mage = SpawnCaster("Mage", FactionEnum::Ally, {1, 1});
    (void)mage;
    Entity* ahead = Spawn("Ahead", FactionEnum::Enemy, {3, 1});
    Entity* aside = Spawn("Aside", FactionEnum::Enemy, {1, 3});
    Entity* beyond = Spawn("Beyond", FactionEnum::Enemy, {5, 1});
    Entity* sturdy = Spawn("Sturdy", FactionEnum::Enemy, {2.5f, 1.2f});
    sturdy->EntityData.DamageBase = 0;
    Step();
    ConeDamageSkillEffect cone;
    cone.SetName("Cleave");
    cone._range = 3;
    cone._coneAngle = 90;
    cone._faction = FactionEnum::Enemy;
    cone._damage = 7;
    Watch(cone);
    EXPECT_TRUE(cone.EvaluateEffect(caster, At({2, 1}, FactionEnum::None)));
    EXPECT_FLOAT_EQ(ahead->EntityData.Health(), 93);
    EXPECT_FLOAT_EQ(aside->EntityData.Health(), 100);
    EXPECT_FLOAT_EQ(beyond->EntityData.Health(), 100);
    EXPECT_FLOAT_EQ(sturdy->EntityData.Health(), 100);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(log.Has("Total damage:-7 by Cleave"));
}

TEST_F(AreaEffectsTest, ASlowConeAppliesACopyOfItsStatusToEachTarget) {
    SpawnCaster("Mage", FactionEnum::Ally);
    Entity* a = Spawn("A", FactionEnum::Enemy, {2, 0});
    Entity* b = Spawn("B", FactionEnum::Enemy, {2, 0.5f});
    Step();
    ConeSlowSkillEffect cone;
    cone._range = 3;
    cone._coneAngle = 90;
    cone._faction = FactionEnum::Enemy;
    cone._statusEffect->Identifier = "Frost";
    cone._statusEffect->Type = "Speed";
    cone._statusEffect->Tags = {"Move"};
    cone._statusEffect->DurationMax = 1;
    cone._statusEffect->Modifier.Multiplier = -0.5f;
    cone.EvaluateEffect(caster, At({1, 0}, FactionEnum::None));
    EXPECT_FLOAT_EQ(a->EntityMovement->_movementSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(b->EntityMovement->_movementSpeed(), 1.0f);
    EXPECT_TRUE(log.Has("casted slow cone"));
    EXPECT_TRUE(log.Has("Hit the enemy with statsuf effect: ModifierStatusEffect"));
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(a->EntityMovement->_movementSpeed(), 2.0f) << "each target's copy ends on its own";
}

} // namespace
} // namespace Tallowmere::Testing
