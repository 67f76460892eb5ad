// Moving at the modified speed under nesting locks, and knockbacks through hits.

#include "tests/framework/Entity/EntityFixture.h"

#include "framework/Entity/Movement/KnockbackStatusEffect.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using Engine::Vector2;
using Engine::Vector3;

class MovementTest : public EntityFixture {
protected:
    MovementTest() {
        goblin = Spawn("Goblin", FactionEnum::Enemy);
        movement = goblin->EntityMovement.Get();
    }
    Vector3 Position() const { return goblin->transform()->Position(); }

    Entity* goblin = nullptr;
    EntityMovement* movement = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(MovementTest, AMoveGoesAlongTheNormalisedDirectionUnlessALockIsHeld) {
    struct Case {
        const char* name;
        Vector3 direction;
        int locks;
        Vector3 desired;
        Vector3 moved; // in 0.5 s at speed 2
    };
    const Case cases[] = {
        {"free", {3, 4, 0}, 0, {0.6f, 0.8f, 0}, {0.6f, 0.8f, 0}},
        {"a zero request", {0, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}},
        {"locked", {1, 0, 0}, 1, {1, 0, 0}, {0, 0, 0}},
        {"locked twice", {0, -2, 0}, 2, {0, -1, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.locks; ++i)
            movement->DisableMovement();
        EXPECT_EQ(movement->CanMove(), c.locks == 0);
        const Vector3 before = Position();
        movement->TryMove(c.direction, 0.5f);
        ExpectNear(movement->DesiredMovement(), c.desired);
        ExpectNear(Position() - before, c.moved);
        for (int i = 0; i < c.locks; ++i) {
            EXPECT_FALSE(movement->CanMove());
            movement->EnableMovement();
        }
        EXPECT_TRUE(movement->CanMove());
    }
}

// Unbalanced unlocks used to take the counter below zero, after which one lock no longer locked.
TEST_F(MovementTest, AnUnlockWithNoLockHeldLeavesTheCounterAtZero) {
    movement->EnableMovement();
    EXPECT_EQ(movement->MovementOverride, 0);
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Warning), 1);
    movement->DisableMovement();
    EXPECT_FALSE(movement->CanMove());
}

TEST_F(MovementTest, TheSpeedIsEvaluatedAtEveryMove) {
    Step();
    movement->TryMove({1, 0, 0}, 1.0f);
    EXPECT_NEAR(Position().x, 2.0f, 1e-5f);
    goblin->ModifierHandler->AddModifier(ModifierSystem::Modifier("boots", 1, 0, 0, false), "Speed", "Move");
    movement->TryMove({1, 0, 0}, 1.0f);
    EXPECT_NEAR(Position().x, 5.0f, 1e-5f);
}

TEST_F(MovementTest, AKnockbackWithoutABodyMovesNothingAndSaysSoOnce) {
    Knockback* knockback = goblin->GetComponent<Knockback>();
    ASSERT_NE(knockback, nullptr);
    for (int i = 0; i < 3; ++i)
        knockback->ApplyKnockback({1, 0}, 0.2f, 2.0f);
    Step(20);
    ExpectNear(Position(), {0, 0, 0});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Goblin has no Rigidbody2D: its knockbacks move nothing"), 1);
}

class KnockbackTest : public MovementTest {
protected:
    KnockbackTest() {
        body = goblin->gameObject()->AddComponent<Engine::Rigidbody2D>();
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        Step();
    }
    Engine::Rigidbody2D* body = nullptr;
};

TEST_F(KnockbackTest, AKnockbackHitMovesTheBodyItsLengthWhileMovementIsLocked) {
    KnockbackStatusEffect push;
    push.Identifier = "Push";
    push.KnockbackDir = {1, 0};
    push.KnockbackLength = 3.0f;
    push.DurationMax = 0.5f;
    HitProperties hit(nullptr, HitCCTypes::StatusEffect | HitCCTypes::Knockback, 0, 0, &push,
                      FactionEnum::Enemy, {1, 0}, false);
    HittableEventArgs args;
    goblin->EntityHittable->OnHit(hit, &args);
    EXPECT_FALSE(movement->CanMove());
    float lastX = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        movement->TryMove({0, 1, 0}, 0.02f); // ignored while knocked back
        Step();
        EXPECT_GE(Position().x, lastX);
        lastX = Position().x;
        EXPECT_NEAR(Position().y, 0.0f, 1e-5f);
    }
    EXPECT_GT(lastX, 1.0f);
    Step(10);
    EXPECT_NEAR(body->Position().x, 3.0f, 1e-4f);
    EXPECT_TRUE(movement->CanMove());
    EXPECT_TRUE(goblin->EntityStatusHandler->StatusEffects().empty());
    movement->TryMove({0, 1, 0}, 0.5f);
    EXPECT_NEAR(Position().y, 1.0f, 1e-4f);
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Warning), 0);
}

TEST_F(KnockbackTest, ASecondKnockbackStartsOverFromWhereTheEntityStands) {
    goblin->GetComponent<Knockback>()->ApplyKnockback({1, 0}, 1.0f, 4.0f);
    Step(25);
    const Vector3 present = Position();
    EXPECT_GT(present.x, 1.0f);
    EXPECT_LT(present.x, 3.0f);
    goblin->GetComponent<Knockback>()->ApplyKnockback({0, 1}, 0.2f, 1.0f);
    Step(30);
    EXPECT_NEAR(body->Position().x, present.x, 1e-4f);
    EXPECT_NEAR(body->Position().y, present.y + 1.0f, 1e-4f);
}

// An interrupted knockback and its end release the lock once.
TEST_F(KnockbackTest, AnInterruptedKnockbackReleasesItsLockOnce) {
    KnockbackStatusEffect push;
    push.KnockbackDir = {0, 1};
    push.DurationMax = 0.1f;
    auto* live =
        static_cast<KnockbackStatusEffect*>(goblin->EntityStatusHandler->AddStatusEffect(push.DeepCopy()));
    movement->DisableMovement(); // a channel's lock, say
    EXPECT_EQ(movement->MovementOverride, 2);
    live->StatusEffectInterrupt();
    EXPECT_EQ(movement->MovementOverride, 1);
    Step(10);
    EXPECT_TRUE(goblin->EntityStatusHandler->StatusEffects().empty());
    EXPECT_EQ(movement->MovementOverride, 1);
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Warning), 0);
}

} // namespace
} // namespace Tallowmere::Testing
