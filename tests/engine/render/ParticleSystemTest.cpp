// Particle systems as headless tests see them: emission by bursts, rate and Emit, lifetime, motion,
// the play / stop / clear controls with children, scaled time and repeatable randomness.

#include "engine/render/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

// Steps particle systems through whole frames of 1/60 s and compares particle counts, states and
// positions with values worked out by hand. Systems start playing as soon as they are added to an
// active object, but time-based emission happens only during a step, so a test can still set
// bursts, rate and lifetime after creation. Lifetimes are often set far beyond the run, which
// makes the live count equal to the number emitted.
class ParticleSystemTest : public RenderFixture {
protected:
    // The rate is set to zero so that only what a test asks for is counted.
    ParticleSystem* Make(const char* name = "Particles", Transform* parent = nullptr) {
        GameObject* object = Create(name, parent);
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstsAndRate) {
    // A burst lists its time, count, cycles and the interval between cycles. With three cycles 0.1
    // s apart, 4 particles come at 0, 0.1 and 0.2 s, so 14 frames (0.233 s) give 12. For the burst
    // at 0.5 s, 20 frames are too few and 31 (0.517 s) are enough. A rate of 30 over 30 frames
    // gives 15, and 5 plus 6 frames at 60 a second gives 11.
    struct Case {
        const char* name;
        std::vector<ParticleSystem::Burst> bursts;
        float rate;
        int frames;
        int expected;
    } cases[] = {
        {"one burst at the start", {{0.0f, 25, 1, 0.0f}}, 0.0f, 1, 25},
        {"a burst later in the loop", {{0.5f, 10, 1, 0.0f}}, 0.0f, 20, 0},
        {"the later burst when due", {{0.5f, 10, 1, 0.0f}}, 0.0f, 31, 10},
        {"three cycles", {{0.0f, 4, 3, 0.1f}}, 0.0f, 14, 12},
        {"rate over time", {}, 30.0f, 30, 15},
        {"burst and rate", {{0.0f, 5, 1, 0.0f}}, 60.0f, 6, 11},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Make(c.name);
        // Nothing dies and no loop restarts within the longest case of 31 frames, so the count is
        // exactly what was emitted.
        ps->startLifetime = 10.0f;
        ps->duration = 5.0f;
        ps->bursts = c.bursts;
        ps->rateOverTime = c.rate;
        Step(c.frames);
        EXPECT_EQ(ps->ParticleCount(), c.expected) << c.name;
        ps->gameObject()->SetActive(false);
    }
}

TEST_F(ParticleSystemTest, LoopingRepeatsBursts) {
    ParticleSystem* ps = Make();
    ps->duration = 0.5f;
    ps->startLifetime = 10.0f;
    ps->bursts = {{0.0f, 3, 1, 0.0f}};
    // The frame beyond 60 carries the run past 1.0 s, so the third burst of 3 is included.
    Step(61); // 1.0167 s: loops starting at 0, 0.5 and 1.0
    EXPECT_EQ(ps->ParticleCount(), 9);
}

TEST_F(ParticleSystemTest, NonLoopingRunEndsWithItsLastParticle) {
    ParticleSystem* ps = Make();
    ps->looping = false;
    ps->duration = 0.2f;
    ps->startLifetime = 0.5f;
    ps->bursts = {{0.0f, 5, 1, 0.0f}};
    Step();
    EXPECT_TRUE(ps->IsPlaying());
    StepSeconds(0.3);
    // At about 0.32 s the 0.2 s run is over, but its particles live for 0.5 s. The system counts
    // as playing until the last one dies, which has happened by 0.62 s.
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 5);
    StepSeconds(0.3);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, PlayOnAwakeOrNot) {
    ParticleSystem* playing = Make();
    EXPECT_TRUE(playing->IsPlaying());
    // Created inactive so that playOnAwake can be cleared before activation; on an active object
    // the system would already be playing.
    GameObject* object = Create("Quiet", nullptr, false);
    auto* quiet = object->AddComponent<ParticleSystem>();
    quiet->playOnAwake = false;
    object->SetActive(true);
    EXPECT_FALSE(quiet->IsPlaying());
    quiet->bursts = {{0.0f, 3, 1, 0.0f}};
    quiet->rateOverTime = 0;
    Step();
    EXPECT_EQ(quiet->ParticleCount(), 0);
    quiet->Play();
    Step();
    EXPECT_EQ(quiet->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, StopClearAndEmitIncludeChildren) {
    ParticleSystem* parent = Make("Parent");
    ParticleSystem* child = Make("Child", parent->transform());
    for (ParticleSystem* ps : {parent, child}) {
        ps->startLifetime = 10.0f;
        ps->rateOverTime = 60.0f;
    }
    Step(10);
    EXPECT_EQ(child->ParticleCount(), 10);
    // By default Stop reaches the children and ends emission only.
    parent->Stop();
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    Step(10);
    EXPECT_EQ(child->ParticleCount(), 10); // live particles go on
    EXPECT_TRUE(parent->IsAlive());
    parent->Clear();
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
    // Emit works on a stopped system and, unlike Stop, Clear and Play, leaves the children alone.
    parent->Emit(7);
    EXPECT_EQ(parent->ParticleCount(), 7);
    EXPECT_EQ(child->ParticleCount(), 0);
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    // Passing false limits the stop to the parent, so the child plays on.
    parent->Stop(false);
    EXPECT_TRUE(child->IsPlaying());
    // The parent is already stopped, yet its 7 particles must still be cleared.
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, MotionGravityLifetimeAndOverLife) {
    ParticleSystem* ps = Make();
    ps->shape = ParticleSystem::Shape::Point;
    ps->simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->startSpeed = 2.0f;
    ps->startLifetime = 1.0f;
    ps->startSize = 2.0f;
    ps->gravityModifier = 1.0f;
    ps->sizeOverLifetimeEnabled = true;
    ps->sizeOverLifetime = Curve::Linear(0, 1, 1, 0);
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime = Gradient::TwoColor(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    ps->Emit(1);
    StepSeconds(0.5);
    ASSERT_EQ(ps->ParticleCount(), 1);
    // This refers into the system's own particle list, so it isn't used after the next step.
    const ParticleSystem::Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.position.z, 1.0f, 0.05f);  // forward at 2 units a second
    EXPECT_NEAR(p.position.y, -1.22f, 0.1f); // half of g t^2
    // Halfway through its life the size curve stands at 0.5, which takes the start size of 2 to 1;
    // alpha fades from 1 to 0 in the same way.
    EXPECT_NEAR(p.size, 1.0f, 0.05f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.05f);
    // Brings the age to 1.02 s, just past the one second lifetime.
    StepSeconds(0.52);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LocalSpaceFollowsTheEmitterAndWorldSpaceDoesNot) {
    ParticleSystem* local = Make("Local");
    ParticleSystem* worldSpace = Make("World");
    worldSpace->simulationSpace = ParticleSystem::SimulationSpace::World;
    for (ParticleSystem* ps : {local, worldSpace}) {
        ps->shape = ParticleSystem::Shape::Point;
        // With no speed of its own, a particle can change its world position only by following the
        // emitter.
        ps->startSpeed = 0.0f;
        ps->startLifetime = 10.0f;
        ps->Emit(1);
        // The move comes after the emission at the origin: the local particle is carried along to
        // x 5, the world one stays at 0.
        ps->transform()->SetPosition({5, 0, 0});
    }
    Step();
    EXPECT_NEAR(local->WorldPosition(local->Particles()[0]).x, 5.0f, 1e-4f);
    EXPECT_NEAR(worldSpace->WorldPosition(worldSpace->Particles()[0]).x, 0.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ScaledTimeByDefault) {
    ParticleSystem* scaled = Make("Scaled");
    ParticleSystem* unscaled = Make("Unscaled");
    unscaled->useUnscaledTime = true;
    for (ParticleSystem* ps : {scaled, unscaled}) {
        ps->rateOverTime = 60.0f;
        ps->startLifetime = 10.0f;
    }
    // Frames still advance at scale zero. The unscaled system emits one particle in each of the 30
    // frames, while the scaled one doesn't even move its playback time.
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_EQ(unscaled->ParticleCount(), 30);
    EXPECT_FLOAT_EQ(scaled->PlaybackTime(), 0.0f);
}

TEST_F(ParticleSystemTest, RepeatsWithTheSameSeed) {
    // Each run builds a new system, plays it for five frames and returns the positions in list
    // order. They are compared exactly, so the order and number of random draws matter as well as
    // their values.
    auto run = [&](uint32_t engineSeed, bool fixedSeed) {
        Random::InitState(engineSeed);
        ParticleSystem* ps = Make();
        ps->useAutoRandomSeed = !fixedSeed;
        ps->randomSeed = 77;
        ps->shape = ParticleSystem::Shape::Sphere;
        ps->startSpeed = {1.0f, 5.0f};
        ps->bursts = {{0.0f, 20, 1, 0.0f}};
        // Make has already started the system, so it is stopped and played again to begin a run
        // under the seed settings above.
        ps->Stop();
        ps->Play();
        Step(5);
        std::vector<Vector3> positions;
        for (const auto& p : ps->Particles())
            positions.push_back(p.position);
        // Removed at once, so the system is gone before the next run starts.
        Object::DestroyImmediate(ps->gameObject());
        return positions;
    };
    EXPECT_EQ(run(1, false), run(1, false));
    EXPECT_NE(run(1, false), run(2, false));
    // With a fixed seed the state of the engine's random generator has no influence.
    EXPECT_EQ(run(1, true), run(2, true));
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = Make();
    ps->maxParticles = 8;
    // The cap trims the request: 20 asked for, 8 created.
    ps->Emit(20);
    EXPECT_EQ(ps->ParticleCount(), 8);
    // A negative count neither adds nor removes particles.
    ps->Emit(-3);
    EXPECT_EQ(ps->ParticleCount(), 8);
    Step();
    EXPECT_EQ(renderer->Stats().simulatedParticles, 8);
}

// The frame steps particle systems from a list of their own: removing some, first and last among them,
// between other renderers leaves every other one stepping, once a frame.
TEST_F(ParticleSystemTest, OthersKeepSteppingWhenSomeAreRemoved) {
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 5; ++i) {
        MeshRenderer::CreatePrimitive(PrimitiveType::Box, nullptr);
        systems.push_back(Make());
        systems.back()->rateOverTime = 60.0f;
    }
    Step();
    for (int gone : {0, 4, 2})
        Object::DestroyImmediate(systems[static_cast<size_t>(gone)]->gameObject());
    Step();
    EXPECT_EQ(systems[1]->ParticleCount(), 2);
    EXPECT_EQ(systems[3]->ParticleCount(), 2);
    EXPECT_EQ(renderer->Stats().simulatedParticles, 4);
    systems.push_back(Make());
    systems.back()->rateOverTime = 60.0f;
    Step();
    EXPECT_EQ(systems[1]->ParticleCount(), 3);
    EXPECT_EQ(systems[5]->ParticleCount(), 1);
    EXPECT_EQ(renderer->Stats().simulatedParticles, 7);
}

} // namespace
} // namespace Tallowmere::Testing
