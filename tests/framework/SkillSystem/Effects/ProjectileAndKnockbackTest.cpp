// Projectile throws and knockbacks on the XY plane: the spread of each pattern, the hit record each
// projectile carries, a speed of zero, and a knockback that moves its target the authored length.

#include "tests/framework/SkillSystem/Effects/EffectFixture.h"

#include "framework/Entity/Casting/PlayerCaster.h"
#include "framework/Entity/Controllers/EnemyController.h"
#include "framework/Entity/Hits/Hitter.h"
#include "framework/SkillSystem/Effects/ProjectileThrowSkillEffect.h"
#include "framework/SkillSystem/Effects/ProjectileThrowWithOffset.h"
#include "framework/SkillSystem/Effects/SingleTargetKnockbackEffect.h"
#include "framework/SkillSystem/Skills/DefaultSkill.h"

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using Engine::Vector2;
using Engine::Vector3;
using Direction = DirectionService::DirectionType;
using Pattern = ProjectileThrowSkillEffect::MultipleAttackPattern;

class ProjectileAndKnockbackTest : public EffectFixture {
protected:
    // A throw towards +x from a caster at the origin, its projectiles tagged "Shot" to be found again.
    std::unique_ptr<ProjectileThrowSkillEffect> Throw(int amount, Pattern pattern) {
        auto shot = Create("Shot");
        shot->SetTag("Shot");
        shot->AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        shot->AddComponent<Hitter>();
        auto effect = std::make_unique<ProjectileThrowSkillEffect>();
        effect->SetName("Volley");
        effect->_projectileTemplate = Engine::TemplateRef<Hitter>(shot);
        effect->_directionType = Direction::OriginToTarget;
        effect->_amount = amount;
        effect->_attackPattern = pattern;
        effect->_projectileSpeed = 4;
        effect->_projectileDistance = 2;
        effect->_damage = 5;
        Watch(*effect);
        return effect;
    }
    // The projectiles spawned, in spawn order (root copies of the template).
    std::vector<Engine::GameObject*> Shots() const {
        std::vector<Engine::GameObject*> shots;
        for (Engine::GameObject* root : world->Roots())
            if (root->CompareTag("Shot") && root->transform()->Parent() == nullptr && root != shotTemplate)
                shots.push_back(root);
        return shots;
    }
    static Vector2 Velocity(Engine::GameObject* shot) {
        return shot->GetComponent<Engine::Rigidbody2D>()->Velocity();
    }

    Engine::GameObject* shotTemplate = nullptr;
};

TEST_F(ProjectileAndKnockbackTest, RadialSpreadsEvenlyWithTheLastOnTheDirection) {
    Entity* mage = SpawnCaster("Mage", FactionEnum::Ally);
    mage->EntityData.DamageBase = 2; // the caster's factor applies to projectiles
    Step();
    auto volley = Throw(4, Pattern::Radial);
    shotTemplate = volley->_projectileTemplate.SceneObject();
    EXPECT_TRUE(volley->EvaluateEffect(caster, At({3, 0}, FactionEnum::Enemy)));
    const std::vector<Engine::GameObject*> shots = Shots();
    ASSERT_EQ(shots.size(), 4u);
    const Vector2 expected[] = {{0, 4}, {-4, 0}, {0, -4}, {4, 0}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Velocity(shots[i]).x, expected[i].x, 1e-4f);
        EXPECT_NEAR(Velocity(shots[i]).y, expected[i].y, 1e-4f);
        const HitProperties& record = shots[i]->GetComponent<Hitter>()->Properties;
        EXPECT_FLOAT_EQ(record.Damage, 10.0f);
        EXPECT_EQ(record.TargetFaction, FactionEnum::Enemy);
        EXPECT_EQ(record.CCType, HitCCTypes::Damage);
        EXPECT_EQ(record.Caster.Get(), caster);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
    StepSeconds(0.6); // distance / speed = 0.5 s
    EXPECT_TRUE(Shots().empty()) << "projectiles go after distance / speed seconds";
}

TEST_F(ProjectileAndKnockbackTest, ParallelShiftsEachProjectileAcrossTheDirection) {
    SpawnCaster("Mage", FactionEnum::Ally);
    Step();
    struct Case {
        int amount;
        std::vector<float> offsets; // along +y (the direction turned a quarter), in spawn order
    };
    for (const Case& c : {Case{1, {-0.1f}}, Case{2, {0.1f, -0.1f}}, Case{3, {0.1f, -0.1f, -0.3f}}}) {
        SCOPED_TRACE(c.amount);
        for (Engine::GameObject* old : Shots())
            Engine::Object::DestroyImmediate(old);
        auto volley = Throw(c.amount, Pattern::Parallel);
        shotTemplate = volley->_projectileTemplate.SceneObject();
        volley->EvaluateEffect(caster, At({3, 0}, FactionEnum::Enemy));
        const std::vector<Engine::GameObject*> shots = Shots();
        ASSERT_EQ(shots.size(), c.offsets.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i]->transform()->Position().y, c.offsets[i], 1e-5f) << i;
            EXPECT_NEAR(Velocity(shots[i]).x, 4.0f, 1e-4f);
        }
        Engine::Object::DestroyImmediate(shotTemplate);
    }
}

TEST_F(ProjectileAndKnockbackTest, NoProjectilesStillCompletesButNoSpeedThrowsNothing) {
    SpawnCaster("Mage", FactionEnum::Ally);
    Step();
    auto none = Throw(0, Pattern::Radial);
    shotTemplate = none->_projectileTemplate.SceneObject();
    EXPECT_TRUE(none->EvaluateEffect(caster, At({3, 0}, FactionEnum::Enemy)));
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(Shots().empty());

    events.clear();
    none->_amount = 1;
    none->_projectileSpeed = 0;
    EXPECT_FALSE(none->EvaluateEffect(caster, At({3, 0}, FactionEnum::Enemy)));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Shots().empty()) << "a projectile that never arrives is never made";
    EXPECT_TRUE(log.Has("The projectile throw Volley has a speed of"));

    none->_projectileSpeed = 4;
    none->_attackPattern = Pattern::Cone;
    EXPECT_THROW(none->EvaluateEffect(caster, At({3, 0}, FactionEnum::Enemy)), std::out_of_range);
}

TEST_F(ProjectileAndKnockbackTest, AnOffsetThrowStartsAheadOfTheCasterTurnedWithTheDirection) {
    SpawnCaster("Mage", FactionEnum::Ally, {1, 1});
    Step();
    auto shot = Create("Shot");
    shot->SetTag("Shot");
    shotTemplate = shot;
    shot->AddComponent<Hitter>();
    ProjectileThrowWithOffset gun;
    gun._projectileTemplate = Engine::TemplateRef<Hitter>(shot);
    gun._directionType = Direction::OriginToTarget;
    gun._offsetDirection = {1, 0, 0};
    gun._offsetMagnitude = 0.5f;
    gun.EvaluateEffect(caster, At({1, 4}, FactionEnum::Enemy)); // straight up
    const std::vector<Engine::GameObject*> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    // A single parallel projectile sits half a spacing (0.1) to the negative side of the turned direction.
    EXPECT_NEAR(shots[0]->transform()->Position().x, 1.1f, 1e-4f);
    EXPECT_NEAR(shots[0]->transform()->Position().y, 1.5f, 1e-4f);
}

TEST_F(ProjectileAndKnockbackTest, AKnockbackPushesTheTargetAwayAndADeadTargetIsSkipped) {
    SpawnCaster("Brute", FactionEnum::Enemy);
    Entity* knight = Spawn("Knight", FactionEnum::Ally, {1, 0});
    Entity* dead = Spawn("Dead", FactionEnum::Ally, {0, 1});
    dead->EntityData.SetHealth(-1);
    knight->gameObject()->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
    Step();
    SingleTargetKnockbackEffect shove;
    shove._directionType = Direction::OriginToTarget;
    shove._faction = FactionEnum::Ally;
    shove._knockbackEffect->DurationMax = 0.2f;
    shove._knockbackEffect->KnockbackLength = 2;
    Watch(shove);
    EXPECT_TRUE(shove.EvaluateEffect(caster, InternalSkillTargetPayload(knight)));
    EXPECT_FALSE(knight->EntityMovement->CanMove()) << "a knockback holds the movement";
    StepSeconds(0.4);
    EXPECT_NEAR(knight->transform()->Position().x, 3.0f, 0.1f);
    EXPECT_TRUE(knight->EntityMovement->CanMove());
    EXPECT_FLOAT_EQ(knight->EntityData.Health(), 100) << "a knockback does no damage";
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));

    events.clear();
    EXPECT_FALSE(shove.EvaluateEffect(caster, InternalSkillTargetPayload(dead)));
    EXPECT_TRUE(events.empty());

    // Aimed at a target standing on the caster: no direction, an error, and the knockback still lands.
    Entity* onTop = Spawn("OnTop", FactionEnum::Ally, {0, 0});
    onTop->gameObject()->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
    Step();
    EXPECT_TRUE(shove.EvaluateEffect(caster, InternalSkillTargetPayload(onTop)));
    EXPECT_TRUE(log.Has("Knockback with no direction"));
}

TEST_F(ProjectileAndKnockbackTest, AnEnemyCastsItsOwnCopyWhicheverOrderItsCompanionsWereMadeIn) {
    // The controller before the caster and the entity: at creation neither is there to be found.
    Engine::GameObject* g = Create("Goblin", nullptr, false);
    auto* controller = g->AddComponent<EnemyController>();
    auto attack = std::make_shared<DefaultSkill>();
    attack->SetName("Bite");
    controller->_attack = attack.get();
    g->AddComponent<ModifierSystem::ModifierHandler>();
    g->AddComponent<EntityStatusHandler>();
    g->AddComponent<EntityHittable>();
    g->AddComponent<EntityMovement>();
    g->AddComponent<PlayerCaster>();
    auto* entity = g->AddComponent<Entity>();
    entity->EntityData.Faction = FactionEnum::Enemy;
    entity->EntityData._health = 10;
    g->SetActive(true);
    Step();
    Skill* own = controller->_attack.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, attack.get()) << "the shared asset is not the one cast";
    EXPECT_EQ(entity->EntityCaster->GetSkill(own), own);
    EXPECT_EQ(entity->EntityCaster->GetTempSkillList().size(), 1u);
}

} // namespace
} // namespace Tallowmere::Testing
