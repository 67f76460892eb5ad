// The time scale and the physics steps of a frame: no value can hang a frame.

#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

#include <cmath>
#include <limits>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::WorldFixture;

namespace {

// Counts physics steps. Far past any cap it empties the accumulator itself, so that an uncapped loop
// ends the test as a failure instead of hanging it.
class StepCounter : public Component {
public:
    static constexpr int kGuard = 200000;
    int steps = 0;
    void FixedUpdate() override {
        if (++steps >= kGuard) Time::State().fixedAccumulator = -1e300;
    }
};

class TimeTest : public WorldFixture {
protected:
    TimeTest() {
        counter = Create("Counter")->AddComponent<StepCounter>();
        Step();
    }
    // Physics steps run by one frame of `seconds`.
    int StepsOfAFrame(double seconds) {
        counter->steps = 0;
        host->SetFixedDelta(seconds);
        Step();
        host->SetFixedDelta(kFrame);
        return counter->steps;
    }
    StepCounter* counter = nullptr;
};

TEST_F(TimeTest, TheTimeScaleRefusesNonFiniteAndNegativeValuesWithAWarning) {
    const float refused[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(), -1.0f};
    Time::SetTimeScale(0.5f);
    for (float scale : refused) {
        SCOPED_TRACE(scale);
        log.Clear();
        Time::SetTimeScale(scale);
        EXPECT_EQ(Time::TimeScale(), 0.5f) << "the scale before stays";
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    }
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(TimeTest, AFrameRunsAtMostTheCappedNumberOfPhysicsSteps) {
    // The probe: a huge scale (or a tiny fixed step) fed the loop more steps than a frame can ever run.
    struct Case {
        const char* name;
        float scale;
        float fixedStep;
    } cases[] = {{"huge scale", 1e30f, 0.02f},
                 {"largest scale", std::numeric_limits<float>::max(), 0.02f},
                 {"tiny step", 1.0f, 1e-9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.scale);
        Time::SetFixedDeltaTime(c.fixedStep);
        EXPECT_EQ(Time::TimeScale(), c.scale) << "large finite scales are allowed";
        EXPECT_EQ(StepsOfAFrame(1.0 / 3.0), TimeState::kMaxPhysicsStepsPerFrame);
        EXPECT_TRUE(std::isfinite(Time::GameTimeExact()));
        // The time the cap dropped is not caught up later.
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(0.02f);
        EXPECT_LE(StepsOfAFrame(kFrame), 1);
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << "said once, not every frame";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "physics steps"));
}

TEST_F(TimeTest, ALongFrameAtAHighScaleStillCatchesUpBelowTheCap) {
    Time::SetTimeScale(7.5f); // 2.5 s of game time in the longest frame
    EXPECT_EQ(StepsOfAFrame(1.0 / 3.0), 125);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

} // namespace
