// Bodies at rest, the four force modes, angular speed, kinematic switches and sleep.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/QuaternionMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

#include <functional>

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

class RigidbodyTest : public PhysicsFixture {};

// One shape to drop. The build function sets up the collider and scale on a bare object, and the
// test adds the body afterwards.
struct RestCase {
    const char* name;
    std::function<void(GameObject*)> build;
    float restHeight; // of the object's origin, ground top at 0
};

// The expected height is the distance from the object's origin down to the lowest point of its
// collider, so it depends on size, scale and centre offset together.
TEST_F(RigidbodyTest, DroppedBodyComesToRestAtItsHeight) {
    const std::vector<RestCase> cases = {
        {"unit box", [](GameObject* g) { g->AddComponent<BoxCollider>(); }, 0.5f},
        {"flat box",
         [](GameObject* g) {
             // Half of the height 0.4 gives 0.2.
             g->AddComponent<BoxCollider>()->SetSize({2.0f, 0.4f, 1.0f});
         },
         0.2f},
        {"box scaled by 2",
         [](GameObject* g) {
             // The collider keeps its unit size and the scale doubles it, so half the height
             // becomes 1.
             g->transform()->SetLocalScale(Vector3(2.0f));
             g->AddComponent<BoxCollider>();
         },
         1.0f},
        {"box with centre offset",
         [](GameObject* g) {
             // Raising the centre by half the height puts the bottom face level with the origin,
             // which therefore comes to rest at ground level.
             g->AddComponent<BoxCollider>()->SetCenter({0.0f, 0.5f, 0.0f});
         },
         0.0f},
        {"sphere", [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.25f); }, 0.25f},
    };
    Ground();
    float x = -10.0f;
    std::vector<Rigidbody*> bodies;
    for (const RestCase& c : cases) {
        GameObject* g = Create(c.name);
        g->transform()->SetPosition({x, 2.0f, 0.0f});
        c.build(g);
        bodies.push_back(g->AddComponent<Rigidbody>());
        // The widest shape is 2 across, so a spacing of 4 keeps the bodies from touching each
        // other.
        x += 4.0f;
    }
    StepSeconds(4.0);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(bodies[i]->transform()->Position().y, cases[i].restHeight, 0.02f);
        EXPECT_LT(glm::length(bodies[i]->Velocity()), 0.05f);
    }
}

TEST_F(RigidbodyTest, StandingCapsuleRestsOnItsEnd) {
    Ground();
    GameObject* g = Create("Capsule");
    g->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->SetHeight(2.0f);
    capsule->SetRadius(0.5f);
    auto* rb = g->AddComponent<Rigidbody>();
    // A capsule on its round end is balanced on a point and could topple. With rotation frozen,
    // the height tests the shape alone: half of 2, caps included, is 1.
    rb->SetFreezeRotation(true);
    StepSeconds(3.0);
    EXPECT_NEAR(g->transform()->Position().y, 1.0f, 0.02f);
}

// A push with its expected result. The mass of 2 shows which modes divide by it.
struct ForceCase {
    const char* name;
    ForceMode mode;
    Vector3 input;
    float mass;
    Vector3 expectedVelocity; // after one step of 0.02 s from rest
};

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirFormulas) {
    // With a step of 0.02 and mass 2, the force gives 10 x 0.02 / 2 = 0.1, the acceleration 5 x
    // 0.02 = 0.1 and the impulse 4 / 2 = 2, while the velocity change is taken as it is.
    const std::vector<ForceCase> cases = {
        {"force: F x step / m", ForceMode::Force, {10, 0, 0}, 2.0f, {0.1f, 0, 0}},
        {"acceleration: a x step", ForceMode::Acceleration, {0, 5, 0}, 2.0f, {0, 0.1f, 0}},
        {"impulse: J / m", ForceMode::Impulse, {0, 0, 4}, 2.0f, {0, 0, 2}},
        {"velocity change: v", ForceMode::VelocityChange, {3, -4, 5}, 2.0f, {3, -4, 5}},
    };
    std::vector<Rigidbody*> bodies;
    float x = 0.0f;
    for (const ForceCase& c : cases) {
        Rigidbody* rb = DynamicBox(c.name, {x, 10.0f, 0.0f});
        // Gravity would add its own share to the y velocity within the measured step.
        rb->SetUseGravity(false);
        rb->SetMass(c.mass);
        bodies.push_back(rb);
        x += 5.0f;
    }
    Steps(1);
    for (size_t i = 0; i < cases.size(); ++i)
        bodies[i]->AddForce(cases[i].input, cases[i].mode);
    // Forces act at the next step, not at once.
    EXPECT_EQ(bodies[0]->Velocity(), Vector3(0.0f));
    Steps(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        Vector3 v = bodies[i]->Velocity();
        EXPECT_NEAR(v.x, cases[i].expectedVelocity.x, 1e-5f);
        EXPECT_NEAR(v.y, cases[i].expectedVelocity.y, 1e-5f);
        EXPECT_NEAR(v.z, cases[i].expectedVelocity.z, 1e-5f);
    }
}

TEST_F(RigidbodyTest, ForcesAreDividedByTheMassTheBodyHasAtTheStep) {
    // The probe: an impulse of 0.2 added at mass 1, the mass then set to 4: 0.2 came out, not 0.05.
    const std::vector<ForceCase> cases = {
        {"force", ForceMode::Force, {10, 0, 0}, 4.0f, {0.05f, 0, 0}},
        {"acceleration", ForceMode::Acceleration, {2.5f, 0, 0}, 4.0f, {0.05f, 0, 0}},
        {"impulse", ForceMode::Impulse, {0.2f, 0, 0}, 4.0f, {0.05f, 0, 0}},
        {"velocity change", ForceMode::VelocityChange, {0.05f, 0, 0}, 4.0f, {0.05f, 0, 0}},
    };
    float x = 0.0f;
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* rb = DynamicBox(c.name, {x, 10.0f, 0.0f});
        x += 5.0f;
        rb->SetUseGravity(false);
        Steps(1);
        rb->AddForce(c.input, c.mode); // at mass 1
        rb->SetMass(c.mass);
        Steps(1);
        EXPECT_NEAR(rb->Velocity().x, c.expectedVelocity.x, 1e-5f);
    }
}

TEST_F(RigidbodyTest, VelocityChangeSetsExactlyThatVelocity) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f});
    rb->SetUseGravity(false);
    rb->SetMass(3.7f);
    Steps(1);
    const Vector3 target(1.25f, -7.5f, 0.3f);
    rb->AddForce(target, ForceMode::VelocityChange);
    Steps(1);
    // The comparison is exact on purpose. Multiplying by the mass of 3.7 and dividing by it again
    // could leave a rounding error that this check would catch.
    EXPECT_EQ(rb->Velocity(), target);
}

TEST_F(RigidbodyTest, ForcesAccumulateAndSettingVelocityKeepsThem) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f});
    rb->SetUseGravity(false);
    Steps(1);
    rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    rb->SetVelocity({0, 2, 0});
    EXPECT_EQ(rb->Velocity(), Vector3(0, 2, 0)); // at once
    Steps(1);
    // Setting the velocity replaced the current value but not the two waiting changes, so the step
    // adds 1 + 1 to the x of 0 and leaves y at 2.
    EXPECT_EQ(rb->Velocity(), Vector3(2, 2, 0));
}

TEST_F(RigidbodyTest, TorqueUsesTheInertiaOfTheColliders) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    rb->SetUseGravity(false);
    // Angular drag would take a little off the spin during the step and spoil the tight check on
    // it.
    rb->SetAngularDrag(0.0f);
    rb->SetMass(3.0f);
    Steps(1);
    // A solid cube of side 2 and mass 3: I = m (2^2 + 2^2) / 12 = 2 about every axis.
    EXPECT_NEAR(rb->InertiaTensor().x, 2.0f, 0.1f);
    // The tensor has to be near 2 only within 0.1, so the spin is checked against the value the
    // body reports. That way the torque check can be far stricter than the one on the tensor.
    float inertia = rb->InertiaTensor().y;
    rb->AddTorque({0, 1, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(rb->AngularVelocity().y, 1.0f / inertia, 1e-4f);
}

TEST_F(RigidbodyTest, AngularSpeedIsClampedToTheMaximum) {
    Rigidbody* rb = DynamicBox("Spinner", {0.0f, 5.0f, 0.0f});
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    Steps(1);
    // A velocity change ignores inertia, so this asks for a speed of 100 directly, and the step
    // has to cut it to the default maximum.
    rb->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(glm::length(rb->AngularVelocity()), Rigidbody::kDefaultMaxAngularVelocity, 1e-3f);
    rb->SetMaxAngularVelocity(20.0f);
    // No step follows, so the setter itself must clamp 50 to the new maximum of 20.
    rb->SetAngularVelocity({0, 50, 0});
    EXPECT_NEAR(rb->AngularVelocity().y, 20.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
    Ground();
    Rigidbody* rb = DynamicBox("Rail", {0.0f, 3.0f, 0.0f});
    // Gravity stays on, so the frozen y axis is what holds the body at height 3 while x remains
    // free.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1, 0, 0});
    StepSeconds(1.0);
    EXPECT_NEAR(rb->transform()->Position().y, 3.0f, 1e-5f);
    EXPECT_GT(rb->transform()->Position().x, 0.5f);
}

TEST_F(RigidbodyTest, KinematicBodyKeepsItsVelocityForWhenItBecomesDynamic) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f});
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    rb->SetVelocity({0, 0, 4});
    StepSeconds(0.5);
    // Kinematic: it keeps the velocity but does not move by it.
    EXPECT_EQ(rb->Velocity(), Vector3(0, 0, 4));
    EXPECT_EQ(rb->transform()->Position(), Vector3(0, 5, 0));
    rb->SetIsKinematic(false);
    Steps(10);
    EXPECT_NEAR(rb->Velocity().z, 4.0f, 1e-5f);
    // Movement counts from the switch to dynamic: 10 steps x 0.02 s x 4 = 0.8. The half second
    // spent kinematic adds nothing.
    EXPECT_NEAR(rb->transform()->Position().z, 0.8f, 1e-3f);
}

TEST_F(RigidbodyTest, MassChangedWhileKinematicCountsWhenItBecomesDynamic) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f});
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    rb->SetIsKinematic(true);
    Steps(1);
    rb->SetMass(6.0f);
    rb->SetIsKinematic(false);
    // A unit cube of mass 6: I = 6 (1 + 1) / 12 = 1.
    EXPECT_NEAR(rb->InertiaTensor().x, 1.0f, 0.1f);
    float inertia = rb->InertiaTensor().z;
    rb->AddTorque({0, 0, 1}, ForceMode::Impulse);
    rb->AddForce({6, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(rb->AngularVelocity().z, 1.0f / inertia, 1e-4f);
    // An impulse of 6 on a mass of 6 gives a speed of 1. A body still using its earlier mass would
    // be faster.
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndGravity) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f});
    rb->SetIsKinematic(true);
    rb->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    StepSeconds(0.5);
    EXPECT_EQ(rb->transform()->Position(), Vector3(0, 5, 0));
    rb->SetIsKinematic(false);
    Steps(1);
    // The upward change of 100 was dropped, not saved up. Had it been kept, the body would now be
    // rising, whereas a negative speed shows gravity acting alone.
    EXPECT_LT(rb->Velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, SleepHoldsABodyUntilSomethingWakesIt) {
    Rigidbody* rb = DynamicBox("Sleeper", {0.0f, 5.0f, 0.0f});
    rb->Sleep(); // before it takes part: applied when it does
    Steps(5);
    EXPECT_TRUE(rb->IsSleeping());
    // Gravity is on, so an unchanged position after five steps shows that the body really was
    // held.
    EXPECT_EQ(rb->transform()->Position(), Vector3(0, 5, 0));
    rb->AddForce({0, 1, 0}, ForceMode::Impulse);
    // The push wakes the body at once, before the next step carries it out.
    EXPECT_FALSE(rb->IsSleeping());
    Steps(5);
    EXPECT_NE(rb->transform()->Position(), Vector3(0, 5, 0));
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    // Falling asleep also clears the speed the body had picked up from the push and from gravity.
    EXPECT_EQ(rb->Velocity(), Vector3(0.0f));
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(RigidbodyTest, BodyAtRestFallsAsleep) {
    Ground();
    // At 0.5 the unit box already touches the ground, so the time goes into settling, not falling.
    Rigidbody* rb = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
    StepSeconds(4.0);
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(RigidbodyTest, DragSlowsByItsFactorPerStep) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f});
    rb->SetUseGravity(false);
    // With a step of 0.02 the divisor is 1 + 5 x 0.02 = 1.1, so a speed of 10 falls to about 9.09.
    rb->SetDrag(5.0f);
    rb->SetVelocity({10, 0, 0});
    Steps(1);
    // v / (1 + drag x step) per step.
    EXPECT_NEAR(rb->Velocity().x, 10.0f / 1.1f, 1e-3f);
}

TEST_F(RigidbodyTest, TeleportMovesBodyAndTransformAtOnce) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f});
    rb->SetUseGravity(false);
    Steps(1);
    rb->SetPosition({3, 4, 5});
    EXPECT_EQ(rb->Position(), Vector3(3, 4, 5));
    EXPECT_EQ(rb->transform()->Position(), Vector3(3, 4, 5));
    rb->transform()->SetPosition({-1, 2, 0}); // moving the transform teleports at the next step
    Steps(1);
    EXPECT_EQ(rb->Position(), Vector3(-1, 2, 0));
}

TEST_F(RigidbodyTest, MassOutOfRangeIsRefusedWithAWarning) {
    Rigidbody* rb = DynamicBox("Body", {0.0f, 5.0f, 0.0f});
    rb->SetMass(0.0f);
    rb->SetMass(-2.0f);
    // Both calls leave the mass at 1, and each logs its own warning. Zero is refused just like a
    // negative value.
    EXPECT_EQ(rb->Mass(), 1.0f);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
}

} // namespace
} // namespace Tallowmere::Testing
