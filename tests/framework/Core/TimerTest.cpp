// Timers tick on the first frame at or after their deadline, once or once a period, one loop per timer.

#include "framework/Core/Utilities/Timer.h"

#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

#include <memory>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

class TimerTest : public WorldFixture {
protected:
    // Runs frames until game time reaches `seconds` after now; returns the ticks counted meanwhile and
    // checks that no frame saw two.
    int RunFor(double seconds) {
        double end = Time::GameTimeExact() + seconds - 1e-9;
        int before = ticks;
        while (Time::GameTimeExact() < end) {
            int frameStart = ticks;
            Step();
            EXPECT_LE(ticks - frameStart, 1) << "two ticks in one frame at " << Time::GameTimeExact();
        }
        return ticks - before;
    }
    std::function<void()> Count() {
        return [this] {
            ++ticks;
            tickTimes.push_back(Time::GameTimeExact());
        };
    }
    int ticks = 0;
    std::vector<double> tickTimes;
};

TEST_F(TimerTest, AOneShotTimerTicksOnceOnTheFirstFrameAtOrAfterItsDeadline) {
    Step();
    double started = Time::GameTimeExact();
    Timer timer(1.0f, false, Count());
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(RunFor(0.97), 0);
    EXPECT_NEAR(timer.RemainingTime(), 1.0f - timer.ElapsedTime(), 1e-6f);
    EXPECT_GT(timer.RemainingTime(), 0.0f);
    EXPECT_EQ(RunFor(2.0), 1);
    ASSERT_EQ(tickTimes.size(), 1u);
    EXPECT_GE(tickTimes[0] - started, 1.0 - 1e-6);
    EXPECT_LT(tickTimes[0] - started, 1.0 + kFrame) << "on the first frame at or after the deadline";
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, StoppingBeforeTheDeadlineRaisesNothingAndAStartBeginsAFreshPeriod) {
    Timer timer(1.0f, false, Count());
    RunFor(0.5);
    timer.StopTimer();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(RunFor(1.0), 0);
    timer.StarTimer();
    EXPECT_EQ(RunFor(0.9), 0) << "a fresh period, not the rest of the old one";
    EXPECT_EQ(RunFor(0.2), 1);
}

TEST_F(TimerTest, StartingARunningTimerChangesNothing) {
    Timer timer(1.0f, false, Count());
    RunFor(0.6);
    float elapsed = timer.ElapsedTime();
    timer.StarTimer();
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), elapsed);
    EXPECT_EQ(RunFor(0.45), 1) << "the first deadline still holds";
}

TEST_F(TimerTest, ALoopingTimerTicksOncePerPeriod) {
    Timer timer(0.5f, true, Count());
    EXPECT_EQ(RunFor(2.2), 4);
    EXPECT_TRUE(timer.IsRunning());
}

// Restarting while the loop waits for its next frame used to leave the old loop running beside the new
// one: two ticks a period.
TEST_F(TimerTest, RestartingWithinAFrameKeepsOneLoop) {
    Timer timer(0.5f, true, Count());
    RunFor(0.25);
    timer.StopTimer();
    timer.StarTimer();
    EXPECT_EQ(RunFor(2.2), 4);
}

TEST_F(TimerTest, RestartingFromItsOwnTickKeepsOneLoop) {
    Timer timer(0.5f, true);
    timer.Tick.Add([&] {
        ++ticks;
        timer.StopTimer();
        timer.StarTimer();
    });
    timer.StarTimer();
    EXPECT_EQ(RunFor(2.2), 4);
}

TEST_F(TimerTest, ALoopWithoutAPositivePeriodTicksOnceAFrame) {
    for (float duration : {0.0f, -1.0f}) {
        ticks = 0;
        Timer timer(duration, true, Count());
        EXPECT_EQ(ticks, 1) << "due at once, inside the start";
        Step(10);
        EXPECT_EQ(ticks, 11) << duration;
    }
}

TEST_F(TimerTest, ATimerDestroyedByItsOwnTickEndsQuietly) {
    auto timer = std::make_unique<Timer>(0.1f, true);
    timer->Tick.Add([&] {
        ++ticks;
        timer.reset();
    });
    timer->StarTimer();
    Step(30);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, RealTimeRunsWhileGameTimeStands) {
    Timer game(0.5f, false, Count());
    int realTicks = 0;
    Timer real(
        0.5f, false, [&] { ++realTicks; }, false);
    real.ScaledTime = false;
    real.StarTimer();
    Time::SetTimeScale(0.0f);
    Step(60);
    EXPECT_EQ(realTicks, 1);
    EXPECT_EQ(ticks, 0);
    Time::SetTimeScale(1.0f);
}

TEST_F(TimerTest, AStartNeedsAWorld) {
    host.reset();
    world.reset();
    Timer timer;
    timer.Duration = 1.0f;
    EXPECT_THROW(timer.StarTimer(), std::logic_error);
    EXPECT_FALSE(timer.IsRunning());
}

} // namespace
