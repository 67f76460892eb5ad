// Core's small physics components (custom gravity, starting speed, sleep at start) and Ext's circular
// movement of a 2D body.

#include "framework/Core/Helpers/Ext.h"
#include "framework/Core/PhysicsManager.h"
#include "framework/Core/Utilities/CustomGravity.h"
#include "framework/Core/Utilities/SetStartingSpeed.h"
#include "framework/Core/Utilities/SleepRigidbodyOnStart.h"

#include "engine/core/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldFixture.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

// Physics and Physics2D settings outlive a single test, so they are reset on both sides: on entry
// against what an earlier test left behind, on exit so that the next one starts from the defaults.
class PhysicsHelpersTest : public WorldFixture {
protected:
    PhysicsHelpersTest() {
        Physics::ResetSettings();
        Physics2D::ResetSettings();
    }
    ~PhysicsHelpersTest() override {
        Physics::ResetSettings();
        Physics2D::ResetSettings();
    }
    // A falling ball far from everything; the body is made inactive-first so that the component sees
    // its fields when it comes to life.
    Rigidbody* Ball(const char* name, float mass, float x) {
        GameObject* ball = Create(name);
        ball->transform()->SetPosition({x, 100.0f, 0.0f});
        ball->AddComponent<SphereCollider>();
        auto* body = ball->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    // Exactly `steps` physics steps (50 make a second).
    void PhysicsSteps(int steps) {
        // Each frame is handed exactly one fixed timestep of elapsed time, so one frame runs one
        // physics step and the count does not depend on a frame rate.
        for (int i = 0; i < steps; ++i)
            world->Frame(static_cast<double>(Time::FixedDeltaTime()));
    }
};

TEST_F(PhysicsHelpersTest, CustomGravityPullsEveryMassAlikeByItsScale) {
    Create("Physics")->AddComponent<PhysicsManager>()->GravityScale = 2.0f;
    struct Case {
        const char* name;
        float mass;
        bool useGlobal;
        float ownScale;
        float expectedScale;
    };
    // The two global cases differ only in mass, so a pull that depended on mass would show. Own
    // scale (0.5) and global scale (2) differ, so mixing them up would show too.
    const Case cases[] = {{"light, global", 1.0f, true, 0.5f, 2.0f},
                          {"heavy, global", 10.0f, true, 0.5f, 2.0f},
                          {"own scale", 4.0f, false, 0.5f, 0.5f}};
    std::vector<Rigidbody*> bodies;
    std::vector<CustomGravity*> gravities;
    float x = 0.0f;
    for (const Case& c : cases) {
        // x becomes 5, 10 and 15, which keeps the falling balls from touching and disturbing each
        // other's speed.
        Rigidbody* body = Ball(c.name, c.mass, x += 5.0f);
        auto* gravity = body->gameObject()->AddComponent<CustomGravity>();
        // The component is already attached, but it takes its scale when it starts, in the Step
        // below; the fields must be set before that.
        gravity->_useGlobalScale = c.useGlobal;
        gravity->_gravityScale = c.ownScale;
        bodies.push_back(body);
        gravities.push_back(gravity);
    }
    Step(); // they start
    for (size_t i = 0; i < bodies.size(); ++i) {
        // The body's built-in gravity has to be off, or it would add to the custom pull: a scale
        // of 2 would then fall like 3.
        EXPECT_FALSE(bodies[i]->UseGravity()) << cases[i].name;
        EXPECT_FLOAT_EQ(gravities[i]->_currentGravityScale, cases[i].expectedScale) << cases[i].name;
    }
    // The balls may already have picked up speed in the starting step, so only the gain from here
    // on is measured.
    const Vector3 before[] = {bodies[0]->Velocity(), bodies[1]->Velocity(), bodies[2]->Velocity()};
    PhysicsSteps(50);
    for (size_t i = 0; i < bodies.size(); ++i) {
        // 50 steps of 0.02 s make one second, so the gain equals the acceleration: -9.81 * 2 =
        // -19.62 for the first two balls and -9.81 * 0.5 = -4.905 for the third.
        const float gained = bodies[i]->Velocity().y - before[i].y;
        EXPECT_NEAR(gained, -9.81f * cases[i].expectedScale, 0.01f) << cases[i].name << ": mass is ignored";
    }

    // The manager's scale changes: SetScaleOnChange takes it as the own scale only; SetScale changes the
    // pull at once.
    PhysicsManager::I->GravityScale = 3.0f;
    gravities[2]->SetScaleOnChange();
    EXPECT_FLOAT_EQ(gravities[2]->_gravityScale, 3.0f);
    EXPECT_FLOAT_EQ(gravities[2]->_currentGravityScale, 0.5f);
    gravities[2]->SetScale(0.0f);
    gravities[0]->IsGravityOn = false;
    // Losing the pull does not stop a ball. With built-in gravity off as well, nothing changes its
    // speed, so both go on falling at the speed held here.
    const float held[] = {bodies[0]->Velocity().y, bodies[2]->Velocity().y};
    PhysicsSteps(10);
    EXPECT_FLOAT_EQ(bodies[0]->Velocity().y, held[0]) << "switched off";
    EXPECT_FLOAT_EQ(bodies[2]->Velocity().y, held[1]) << "scale 0";
}

TEST_F(PhysicsHelpersTest, CustomGravityWithoutAManagerUsesAScaleOfOne) {
    Rigidbody* body = Ball("Ball", 1.0f, 0.0f);
    auto* gravity = body->gameObject()->AddComponent<CustomGravity>();
    // No PhysicsManager exists in this test; starting without one falls back to 1 and logs a
    // single warning.
    Step();
    EXPECT_FLOAT_EQ(gravity->_currentGravityScale, 1.0f);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST_F(PhysicsHelpersTest, SetStartingSpeedGivesTheVelocityAtCreationAndTeleportsByItsOffset) {
    // Created inactive, so that velocity and offset are filled in before SetActive brings the
    // component to life. The velocity is on the body straight after that call, without a frame in
    // between.
    GameObject* object = Create("Shot", nullptr, false);
    object->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    auto* body = object->AddComponent<Rigidbody>();
    // Without gravity the shot moves along x alone, which keeps the expected position simple.
    body->SetUseGravity(false);
    auto* speed = object->AddComponent<SetStartingSpeed>();
    speed->_velocity = {4.0f, 0.0f, 0.0f};
    speed->_teleport = {0.0f, 10.0f, 0.0f};
    object->SetActive(true);
    EXPECT_EQ(body->Velocity(), Vector3(4.0f, 0.0f, 0.0f)) << "at creation";
    PhysicsSteps(5);
    const Vector3 at = body->Position();
    // 5 steps of 0.02 s are 0.1 s; at speed 4 the shot moves 0.4, from x = 1 to 1.4.
    EXPECT_NEAR(at.x, 1.0f + 4.0f * 0.1f, 1e-4f);
    // The offset is added to where the body is now, not to where it began: y goes from 2 to 12
    // while x keeps its 1.4. Body and transform must agree at once, before another physics step.
    speed->Teleport();
    EXPECT_EQ(body->Position(), at + Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(object->transform()->Position(), at + Vector3(0.0f, 10.0f, 0.0f));
}

TEST_F(PhysicsHelpersTest, SleepRigidbodyOnStartPutsTheBodyToSleep) {
    Rigidbody* body = Ball("Resting", 1.0f, 0.0f);
    body->gameObject()->AddComponent<SleepRigidbodyOnStart>();
    Step();
    EXPECT_TRUE(body->IsSleeping());
    GameObject* bare = Create("Bare");
    bare->AddComponent<SleepRigidbodyOnStart>();
    Step();
    // The count covers the whole test, so it also shows that the ball with a body caused no
    // warning.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << "an object without a body is reported";
}

TEST_F(PhysicsHelpersTest, CircularMovementTurnsAboutTheCentreCounterClockwise) {
    struct Case {
        Vector2 pos, center;
        float degrees;
        Vector2 expected;
    };
    // The offset from the centre is turned, then added back: (2,1) about (1,1) has offset (1,0),
    // which 90 degrees turn into (0,1), giving (1,2). A point on the centre has no offset and
    // stays there at every angle.
    const Case cases[] = {{{2, 1}, {1, 1}, 90.0f, {1, 2}},
                          {{2, 1}, {1, 1}, 180.0f, {0, 1}},
                          {{2, 1}, {1, 1}, -90.0f, {1, 0}},
                          {{3, 4}, {0, 0}, 0.0f, {3, 4}},
                          {{1, 1}, {1, 1}, 45.0f, {1, 1}}};
    for (const Case& c : cases) {
        const Vector2 got = Ext::CircularMovementTarget(c.pos, c.center, c.degrees);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.degrees;
    }

    GameObject* orbiter = Create("Orbiter");
    orbiter->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    auto* body = orbiter->AddComponent<Rigidbody2D>();
    // Gravity would pull the orbiter off the circle during the step.
    body->SetGravityScale(0.0f);
    Ext::CircularMovement(body, body->Position(), {0.0f, 0.0f}, 90.0f);
    // The new position is read after a physics step has run, here a quarter turn from (1,0) to
    // (0,1).
    PhysicsSteps(1);
    EXPECT_NEAR(body->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->Position().y, 1.0f, 1e-4f);
    Ext::CircularMovement(nullptr, {1, 0}, {0, 0}, 90.0f); // nothing to move
}

} // namespace
