// Throwing and retrieving in the arena of HammerFixture: aim, multipliers, homing, the return flight, the
// catch, explosions and what happens to the rig around them.

#include "tests/game/Hammer/HammerFixture.h"

#include "engine/content/Instantiate.h"
#include "engine/physics/RaycastHit.h"

using namespace Tallowmere;
using namespace Tallowmere::Engine;
using Game::Hammer;

namespace {

// Follows a throw through its whole life: aim, launch, homing, contact, the flight back and the
// catch. A test calls Begin, makes a rig throw and steps until the thrower, body, seek or log
// shows the result. Where a hammer has to lie in the level, ThrowAndPark leaves rig B's there
// first, and rig A then throws at it. ExpectDirection compares each component within 1e-4, so
// callers bring a velocity to unit length before they pass it.
void ExpectDirection(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class ThrowTest : public Tallowmere::Testing::HammerFixture {
protected:
    // Throws rig B (the second, which a touch selects first) with a tap at `where` and parks its hammer at
    // `at`: a hammer lying in the level.
    void ThrowAndPark(Vector2 where, Vector3 at) {
        Tap(where);
        // A failed assert leaves only this helper, not the test that called it.
        ASSERT_TRUE(rigs[1].thrower->HasThrown());
        // The launch acts at the next physics step, so it has to be over before the hammer is
        // parked; otherwise it would carry the parked hammer off again.
        Step();
        Park(rigs[1], at);
        Step();
    }
    // Counts active objects only. The templates carry the same names as their copies, and leaving
    // out inactive objects keeps them from being counted as effects.
    int ObjectsNamed(const std::string& name) const {
        int n = 0;
        world->ForEachObject([&](GameObject* o) { n += o->Name() == name && o->IsActiveInHierarchy(); });
        return n;
    }
};

// Down and Up follow each other with no drag, so the aim can come only from the touch down.
// Through empty space it is the camera ray; over a collider it leads from the hammer to the point
// that was hit.
TEST_F(ThrowTest, AThrowWithNoDragUsesTheDirectionOfTheTouchDown) {
    GameObject* target = Create("Target");
    target->transform()->SetPosition({3.0f, 2.5f, 8.0f});
    target->AddComponent<BoxCollider>();
    Begin();

    struct Case {
        const char* name;
        Vector2 screen;
        bool hitsTarget;
    };
    const Case cases[] = {{"empty space", {60.0f, 900.0f}, false},
                          {"the target box", ScreenOf({3.0f, 2.5f, 8.0f}), true}};
    for (const Case& c : cases) {
        Rig& rig = rigs[1];
        ASSERT_FALSE(rig.thrower->HasThrown()) << c.name;
        // Read before the touch, because the throw moves the hammer and the expected direction
        // starts where it rested.
        const Vector3 hammerAt = rig.hammer->transform()->Position();
        Vector3 expected = RayDirection(c.screen);
        if (c.hitsTarget) {
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(Vector3(c.screen, 0.0f)), hit)) << c.name;
            ASSERT_EQ(hit.collider->gameObject(), target);
            // Camera and hammer stand at different points, so the ray's own direction would miss
            // the target when flown from the hand. The hit point gives the right line.
            expected = Vec::Normalized(hit.point - hammerAt);
        }
        Down(c.screen);
        Up(c.screen); // no drag frame in between
        EXPECT_TRUE(rig.thrower->HasThrown()) << c.name;
        ExpectDirection(rig.thrower->CurrentDirection(), expected, c.name);
        EXPECT_FLOAT_EQ(rig.thrower->ThrowPowerMultiplier(), 1.0f) << "a first throw: " << c.name;
        EXPECT_FALSE(rig.thrower->AimedAtHammer()) << c.name;
        Step(); // the launch acts at the next physics step
        // Dividing by the launch speed rather than normalizing also checks the speed: at
        // multiplier 1 the quotient has length 1.
        ExpectDirection(rig.body->Velocity() / kThrowSpeed, expected, c.name);
        // The hammer has to be back in the hand before the next case, which begins by asserting
        // just that.
        rig.thrower->BruteRetrieve();
        ASSERT_TRUE(StepUntil([&] { return !rig.thrower->HasThrown(); })) << c.name;
        Step();
    }
}

TEST_F(ThrowTest, AimingThroughEmptySpaceThrowsAlongTheCameraRayAtMultiplierOne) {
    Begin();
    // The two points lie far apart, so a direction taken from the start of the drag instead of its
    // end would fail the checks.
    const Vector2 start(270.0f, 300.0f), aim(120.0f, 700.0f);
    Down(start);
    Move(aim);
    Rig& rig = rigs[1];
    const Vector3 along = RayDirection(aim);
    ExpectDirection(rig.thrower->CurrentDirection(), along, "the drag's direction");
    ExpectDirection(rig.object->transform()->Forward(), along, "the rig looks along the aim");
    EXPECT_EQ(rig.hammer->transform()->LocalPosition(), kHammerRest) << "the hammer stays in the hand";
    Up(aim);
    EXPECT_FLOAT_EQ(rig.thrower->ThrowPowerMultiplier(), 1.0f);
    EXPECT_FALSE(rig.thrower->AimedAtHammer());
    Step();
    EXPECT_NEAR(Vec::Magnitude(rig.body->Velocity()), kThrowSpeed, 1e-3f);
    ExpectDirection(Vec::Normalized(rig.body->Velocity()), along, "the flight");
    EXPECT_FALSE(rig.seek->started) << "no homing through empty space";
}

// Rig B's hammer lies in the level and rig A is aimed at it. The hit raises the multiplier from 1
// to 1.5, starts the homing, and the homing keeps the speed of the launch.
TEST_F(ThrowTest, AimingAtALyingHammerGivesOneAndAHalfAndHomesUntilWithinSixTenths) {
    Begin();
    const Vector3 lying(1.0f, 1.5f, 6.0f);
    ThrowAndPark({400.0f, 600.0f}, lying);
    Rig& rig = rigs[0];
    const Vector2 onIt = ScreenOf(lying);
    Down(onIt);
    // A Move to the same point supplies a drag frame, from which the aim flag and the multiplier
    // are taken, although the finger has not moved.
    Move(onIt);
    EXPECT_TRUE(rig.thrower->AimedAtHammer());
    EXPECT_EQ(rig.thrower->AimedHammer(), rigs[1].hammer);
    EXPECT_FLOAT_EQ(rig.thrower->ThrowPowerMultiplier(), 1.5f);
    Up(onIt);
    ASSERT_TRUE(rig.seek->started);
    EXPECT_EQ(rig.seek->targetTransform.Get(), rigs[1].hammer->transform());
    EXPECT_FLOAT_EQ(rig.seek->seekSpeed, 1.5f * kThrowSpeed);
    Step();
    EXPECT_NEAR(Vec::Magnitude(rig.body->Velocity()), 1.5f * kThrowSpeed, 0.05f) << "homing at launch speed";

    // The distance is stored in the same poll that finds the homing ended, so after the loop it
    // holds the gap at that moment. A reading taken later would include further flight.
    float lastDistance = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            lastDistance = Vec::Distance(rig.body->Position(), rigs[1].body->Position());
            return !rig.seek->started;
        },
        2.0));
    EXPECT_LT(lastDistance, Game::HeatSeakingHammer::kArrivalDistance) << "homing ends within 0.6 units";
}

// Each hammer sees the contact. If both acted on it, there would be two Booms, two Flashes and two
// prompts.
TEST_F(ThrowTest, TwoHammersTouchingMakeExactlyOneSetOfExplosionObjects) {
    for (Rig& rig : rigs)
        rig.hammer->explosionTemplates = {TemplateObject("Boom"), TemplateObject("Flash")};
    int prompted = 0;
    // The event belongs to the class and not to one hammer, so this counter takes in prompts from
    // either side.
    Hammer::ExplosionPrompted.Add([&] { ++prompted; }, arena);
    Begin();
    const Vector3 lying(0.5f, 1.5f, 5.0f);
    ThrowAndPark({400.0f, 600.0f}, lying);
    Tap(ScreenOf(lying));
    ASSERT_TRUE(StepUntil([&] { return prompted > 0; }, 2.0));
    // The wait above ends at the first prompt; thirty more steps give a second explosion time to
    // show up.
    Step(30);
    EXPECT_EQ(prompted, 1);
    EXPECT_EQ(ObjectsNamed("Boom"), 1) << "the contact reaches both hammers; one explosion";
    EXPECT_EQ(ObjectsNamed("Flash"), 1);
    world->ForEachObject([&](GameObject* o) {
        if (o->Name() == "Boom" && o->IsActiveInHierarchy()) {
            EXPECT_EQ(o->transform()->Parent(), arena->transform()) << "under the level it was made in";
        }
    });
}

TEST_F(ThrowTest, AContactWithAStaticColliderPlaysItsParticleAndMakesNoExplosion) {
    GameObject* wall = Create("Wall");
    wall->SetTag("Wall");
    wall->transform()->SetPosition({0.0f, 1.5f, 12.0f});
    // One unit thick and centred at z = 12, the wall turns its near face to the hand at z = 11.5.
    wall->AddComponent<BoxCollider>()->SetSize({40.0f, 40.0f, 1.0f});
    const auto spark = TemplateObject("Spark"), puff = TemplateObject("Puff"), boom = TemplateObject("Boom");
    // Spark, puff and boom are all set up, so a wrong choice would leave a visible object. The
    // wait of 3 seconds is longer than the 2 seconds allowed for the contact, so the return flight
    // cannot begin before it.
    for (Rig& rig : rigs) {
        rig.particles->Particles = {{"Wall", spark}};
        rig.particles->DefaultParticle = puff;
        rig.hammer->explosionTemplates = {boom};
        rig.thrower->_hammerRetrieveWaitTime = 3.0f;
    }
    Begin();
    // Clearing the log here limits the Errors check at the end to the throw itself.
    log.Clear();
    Tap({270.0f, 480.0f});
    ASSERT_TRUE(StepUntil([&] { return ObjectsNamed("Spark") > 0; }, 2.0));
    EXPECT_EQ(ObjectsNamed("Spark"), 1);
    EXPECT_EQ(ObjectsNamed("Puff"), 0) << "the wall's tag has an entry";
    EXPECT_EQ(ObjectsNamed("Boom"), 0) << "a wall is no hammer";
    EXPECT_EQ(Errors(), "");
}

// A return flight that cannot reach the hand is cut off after ten seconds: the hammer is put back
// at its rest position and counts as caught once, like any other.
TEST_F(ThrowTest, ABlockedHammerIsSnappedBackAfterTenSecondsOfReturnFlight) {
    rigs[1].thrower->_hammerRetrieveWaitTime = 0.5f;
    Begin();
    Tap({270.0f, 480.0f});
    Rig& rig = rigs[1];
    StepSeconds(0.5);
    // A thick wall between the hammer and the hand, put there once the hammer has passed.
    GameObject* wall = Create("Wall");
    // The hammer is flying towards larger z, so 4 units less lies between it and the hand. With a
    // thickness of 3 the wall fills the stretch from 5.5 to 2.5 units behind the hammer and does
    // not touch it when it appears.
    wall->transform()->SetPosition({0.0f, 1.5f, rig.body->Position().z - 4.0f});
    wall->AddComponent<BoxCollider>()->SetSize({60.0f, 60.0f, 3.0f});
    int caught = 0;
    rig.thrower->HammerCaught.Add([&] { ++caught; }, arena);
    // The return begins after the 0.5 seconds of waiting. 9.4 seconds later it is still short of
    // the limit, and 0.8 more make 10.2, just past it.
    StepSeconds(9.4);
    EXPECT_TRUE(rig.thrower->HasThrown()) << "still pressed against the wall";
    EXPECT_GT(rig.body->Position().z, wall->transform()->Position().z);
    StepSeconds(0.8);
    EXPECT_FALSE(rig.thrower->HasThrown()) << "snapped back at 10 s";
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(rig.hammer->transform()->Parent(), rig.hand);
    EXPECT_EQ(rig.hammer->transform()->LocalPosition(), kHammerRest);
    EXPECT_TRUE(rig.body->IsKinematic());
}

TEST_F(ThrowTest, TheReturnNeverOvershootsTheHandSoTheHammerIsCaughtAtOnce) {
    // Far enough out that the hammer comes back at the full 100 units/s: 2 units a physics step, more
    // than the catch diameter.
    rigs[1].thrower->_throwSpeed = 60.0f;
    // Two seconds at 60 units/s carry the hammer about 120 units out, which meets the assert of
    // more than 100 below.
    rigs[1].thrower->_hammerRetrieveWaitTime = 2.0f;
    Begin();
    Tap({270.0f, 480.0f});
    Rig& rig = rigs[1];
    StepSeconds(2.0);
    const Vector3 hand = rig.object->transform()->Position() + kHammerRest;
    float nearest = Vec::Distance(rig.body->Position(), hand);
    ASSERT_GT(nearest, 100.0f);
    double flight = 0.0;
    // The bound lies just beyond the ten-second snap, so a hammer that circled the hand would
    // still end the loop and then fail on the flight time.
    while (rig.thrower->HasThrown() && flight < 10.5) {
        Step();
        flight += kFrame;
        const float d = Vec::Distance(rig.body->Position(), hand);
        EXPECT_LE(d, nearest + 1e-3f) << "the hammer never moves away from the hand on its way back";
        // Keeping the smallest distance so far turns the check above into a comparison with the
        // best approach, so even a small overshoot in a single step is noticed.
        nearest = std::min(nearest, d);
    }
    // 120 units at 100 units/s take about 1.2 seconds, and the rest of the 2.5 leaves room for
    // gaining speed.
    EXPECT_LT(flight, 2.5) << "caught on arrival, not circling the hand until the 10-second snap";
}

TEST_F(ThrowTest, ASecondThrowDuringARetrieveStartsNoSecondRetrieve) {
    Begin();
    Tap({270.0f, 480.0f});
    Rig& rig = rigs[1];
    int caught = 0;
    rig.thrower->HammerCaught.Add([&] { ++caught; }, arena);
    StepSeconds(1.2);
    ASSERT_TRUE(rig.thrower->IsRetrieving());
    // Throw is called while the hammer is still on its way back. The flight has to go on as it
    // was, with one retrieve and one catch.
    rig.thrower->Throw();
    ASSERT_TRUE(StepUntil([&] { return !rig.thrower->HasThrown(); }, 5.0));
    // These three seconds come after the catch, so that a second retrieve would have time to
    // finish and raise the counter to 2.
    StepSeconds(3.0);
    EXPECT_EQ(caught, 1) << "a second retrieve would catch the hammer a second time";
    EXPECT_FALSE(rig.thrower->IsRetrieving());
}

TEST_F(ThrowTest, HomingIsClearedAtTheCatchAtEveryThrowAndWhenTheTargetIsGone) {
    Begin();
    const Vector3 lying(3.0f, 1.5f, 12.0f);
    ThrowAndPark({400.0f, 600.0f}, lying);
    Rig& rig = rigs[0];
    // The short wait turns rig A's hammer round early, so it is caught while the homing would
    // otherwise still be running.
    rig.thrower->_hammerRetrieveWaitTime = 0.2f;
    Tap(ScreenOf(lying));
    ASSERT_TRUE(rig.seek->started);
    // The target comes back to its hand before the homing hammer arrives; then the homing one is caught.
    rigs[1].thrower->BruteRetrieve();
    ASSERT_TRUE(StepUntil([&] { return !rigs[1].thrower->HasThrown() && !rig.thrower->HasThrown(); }, 5.0));
    EXPECT_FALSE(rig.seek->started) << "cleared at the catch";
    EXPECT_FALSE(rig.seek->targetTransform);

    // A throw with no drag keeps the last aim (multiplier and flag), but never homes into a hand: the
    // hammer it aimed at is back in its own.
    rig.thrower->StartTargeting({270.0f, 480.0f, 0.0f});
    rig.thrower->Throw();
    ASSERT_TRUE(rig.thrower->HasThrown());
    EXPECT_TRUE(rig.thrower->AimedAtHammer()) << "the flag of the last drag";
    EXPECT_FLOAT_EQ(rig.thrower->ThrowPowerMultiplier(), 1.5f);
    EXPECT_FALSE(rig.seek->started);

    // A target destroyed during the homing ends it, without reading the destroyed hammer.
    rig.seek->StartMagnet(rigs[1].hammer->transform(), 5.0f);
    Object::Destroy(rigs[1].hammer->gameObject());
    // Cleared after the destruction is requested, so Errors covers the frames in which the homing
    // has lost its target.
    log.Clear();
    Step(2);
    EXPECT_FALSE(rig.seek->started);
    EXPECT_EQ(Errors(), "");
}

// The seek moves this very hammer, so it would chase itself. StartMagnet has to turn such a target
// down and leave started false.
TEST_F(ThrowTest, StartMagnetOntoItselfDoesNothing) {
    Begin();
    rigs[0].seek->StartMagnet(rigs[0].hammer->transform(), 5.0f);
    EXPECT_FALSE(rigs[0].seek->started);
}

// The same state is checked three times: in the hand, in flight and after the catch. Trail and
// collider are on only in flight, while the body is kinematic only in the hand.
TEST_F(ThrowTest, TheHammerFliesWithCollidersAndTrailsAndComesBackToTheHandState) {
    Begin();
    Rig& rig = rigs[1];
    EXPECT_FALSE(rig.trail->emitting);
    EXPECT_FALSE(rig.collider->IsEnabled());
    EXPECT_TRUE(rig.body->IsKinematic());
    Tap({270.0f, 480.0f});
    EXPECT_TRUE(rig.trail->emitting);
    EXPECT_TRUE(rig.collider->IsEnabled());
    EXPECT_FALSE(rig.body->IsKinematic());
    EXPECT_EQ(rig.hammer->transform()->Parent(), arena->transform()) << "thrown into the level";
    StepSeconds(0.5);
    EXPECT_GT(rig.trail->PositionCount(), 2) << "a trail behind the flight";
    ASSERT_TRUE(StepUntil([&] { return !rig.thrower->HasThrown(); }, 5.0));
    EXPECT_FALSE(rig.trail->emitting);
    EXPECT_FALSE(rig.collider->IsEnabled());
    EXPECT_TRUE(rig.body->IsKinematic());
    EXPECT_EQ(rig.hammer->transform()->Parent(), rig.hand);
    EXPECT_EQ(rig.hammer->transform()->LocalPosition(), kHammerRest);
    // The rig had turned towards the aim, and this second gives it time to turn back before its
    // rotation is compared with the identity.
    StepSeconds(1.0);
    EXPECT_TRUE(Quat::Angle(rig.object->transform()->LocalRotation(), Quat::Identity) < 0.01f)
        << "the rig is back at rest";
}

TEST_F(ThrowTest, TheRigsTriggersPlayTheWindUpTheSwingAndTheCatch) {
    Begin();
    Rig& rig = rigs[1];
    Down({270.0f, 480.0f});
    Step(20);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo().IsName("WindUp"));
    // Euler angles read back between 0 and 360, so -70 appears as 290.
    EXPECT_NEAR(rig.arm->LocalEulerAngles().x, 290.0f, 0.5f) << "wound up to -70 degrees";
    Up({270.0f, 480.0f});
    Step(20);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo().IsName("Throw"));
    EXPECT_NEAR(rig.arm->LocalEulerAngles().x, 40.0f, 0.5f) << "swung through";
    ASSERT_TRUE(StepUntil([&] { return !rig.thrower->HasThrown(); }, 5.0));
    // The catch trigger needs a moment to reach the animator. The thirty steps after it let the
    // Catch state run out into Idle.
    Step(2);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo().IsName("Catch"));
    Step(30);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

// At a scale of 0.1 a physics step of 0.02 s takes 0.2 s of real time, which is 12 frames. Without
// drawing in between, B's hammer would jump once in 12 frames and stand still in the others.
TEST_F(ThrowTest, FlyingHammersAreDrawnSmoothlyInSlowMotionWithAConstantStep) {
    Begin();
    Tap({270.0f, 480.0f}); // B flies
    Step();
    Down({100.0f, 200.0f}); // A is aimed: slow motion
    ASSERT_FLOAT_EQ(TimeScale(), 0.1f);
    Step();
    int moved = 0, frames = 24;
    Vector3 last = rigs[1].hammer->transform()->Position();
    for (int i = 0; i < frames; ++i) {
        // Holding the finger on the same point keeps rig A aimed, and with it the slow motion. The
        // call also advances the frame, as the loop has no Step of its own.
        Move({100.0f, 200.0f});
        const Vector3 now = rigs[1].hammer->transform()->Position();
        // The comparison adds 1 for a frame with movement. 24 frames span two physics steps, so
        // without smoothing the sum would be about 2 instead of 24.
        moved += Vec::Distance(now, last) > 1e-5f;
        last = now;
    }
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f) << "the step stays 0.02 s of scaled time";
    EXPECT_EQ(moved, frames) << "drawn between steps in every frame, though a step comes every 12 frames";
}

} // namespace
