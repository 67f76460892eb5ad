#include "tests/support/WorldFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::WorldFixture;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;

    Sequence Scaled(float seconds) {
        steps.push_back("scaled.begin");
        co_await WaitSeconds{seconds};
        steps.push_back("scaled.end");
    }
    Sequence Real(float seconds) {
        steps.push_back("real.begin");
        co_await WaitRealSeconds{seconds};
        steps.push_back("real.end");
    }
    Sequence Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The frame number is read at each resume, so the list shows both how often the loop
            // ran and in which frame.
            steps.push_back("frame " + std::to_string(Time::FrameCount()));
            co_await WaitFrame{};
        }
        steps.push_back("frames.end");
    }
    Sequence Inner() {
        steps.push_back("inner.begin");
        co_await WaitFrame{};
        steps.push_back("inner.end");
    }
    Sequence Outer() {
        steps.push_back("outer.begin");
        co_await Inner();
        steps.push_back("outer.end");
    }
    Sequence StopsItself() {
        steps.push_back("self.begin");
        // This wait lets StartSequence return, so that the test can store the handle in self
        // before it is used below.
        co_await WaitFrame{};
        // Stopping does not unwind the running body: it goes on to its next co_await and is not
        // resumed from there.
        StopSequence(self);
        steps.push_back("self.after-stop");
        co_await WaitFrame{};
        steps.push_back("self.never");
    }
    Sequence Throws() {
        // Waiting first makes the exception leave a resumed step and not the StartSequence call.
        co_await WaitFrame{};
        throw std::runtime_error("sequence failed");
    }
    Sequence EndOfFrame() {
        co_await WaitEndOfFrame{};
        steps.push_back("end-of-frame " + std::to_string(Time::FrameCount()));
    }
    Sequence Physics() {
        co_await WaitPhysicsStep{};
        steps.push_back(Time::InFixedStep() ? "physics (in step)" : "physics (outside)");
    }
    SequenceHandle self;
};

class SequenceTest : public WorldFixture {
protected:
    Runner* runner = Create("Runner")->AddComponent<Runner>();
};

TEST_F(SequenceTest, ScaledWaitHoldsAtTimeScaleZeroWhileARealTimeWaitResumes) {
    runner->StartSequence(runner->Scaled(1.0f));
    runner->StartSequence(runner->Real(1.0f));
    // Both sequences have already begun. From here 1.5 s of real time pass while scaled time
    // stands still, so just the real wait of 1 s runs out.
    Time::SetTimeScale(0.0f);
    StepSeconds(1.5);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"scaled.begin", "real.begin", "real.end"}));
    Time::SetTimeScale(1.0f);
    StepSeconds(1.05);
    EXPECT_EQ(runner->steps.back(), "scaled.end");
}

TEST_F(SequenceTest, StartRunsToTheFirstWaitAndFramesResumeOncePerFrame) {
    // Moves the frame count to 1 before the start. Frames(2) then writes "frame 1" at once, "frame
    // 2" in the next Step, and leaves its loop in the one after.
    Step();
    runner->StartSequence(runner->Frames(2));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame 1"}));
    Step();
    Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame 1", "frame 2", "frames.end"}));
}

TEST_F(SequenceTest, ZeroSecondsResumesTheNextFrame) {
    runner->StartSequence(runner->Scaled(0.0f));
    // A wait of zero still suspends, so the list holds just "scaled.begin" until the next frame.
    EXPECT_EQ(runner->steps.size(), 1u);
    Step();
    EXPECT_EQ(runner->steps.back(), "scaled.end");
}

TEST_F(SequenceTest, NestedSequenceRunsAndTheOuterResumesWhenItEnds) {
    SequenceHandle h = runner->StartSequence(runner->Outer());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    EXPECT_TRUE(h.IsRunning());
    // One frame is enough for both: Inner ends and Outer resumes within the same Step, with no
    // extra frame for the nesting.
    Step();
    EXPECT_EQ(runner->steps,
              (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.end"}));
    EXPECT_TRUE(h.IsFinished());
}

TEST_F(SequenceTest, StoppingByHandleIsFinalAndStoppingTwiceIsQuiet) {
    SequenceHandle h = runner->StartSequence(runner->Frames(10));
    Step();
    h.Stop();
    h.Stop();
    size_t count = runner->steps.size();
    Step(3);
    EXPECT_EQ(runner->steps.size(), count);
    EXPECT_TRUE(h.IsFinished());
    // Passing a handle that has already ended to the component is accepted too.
    runner->StopSequence(h);
}

TEST_F(SequenceTest, ASequenceCanStopItselfInsideItsOwnStep) {
    runner->self = runner->StartSequence(runner->StopsItself());
    // The first Step reaches the stop and the string after it. The second would add "self.never"
    // if the sequence were still scheduled.
    Step(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"self.begin", "self.after-stop"}));
    EXPECT_TRUE(runner->self.IsFinished());
}

TEST_F(SequenceTest, DeactivationStopsSequencesButDisablingDoesNot) {
    SequenceHandle a = runner->StartSequence(runner->Frames(100));
    runner->SetEnabled(false);
    Step();
    EXPECT_TRUE(a.IsRunning());
    runner->gameObject()->SetActive(false);
    // Checked without a Step in between: deactivation ends the sequence immediately.
    EXPECT_TRUE(a.IsFinished());
    // Starting on an inactive object logs an error and gives back a handle that is already
    // finished, so callers need no special case for it.
    SequenceHandle b = runner->StartSequence(runner->Frames(1));
    EXPECT_TRUE(b.IsFinished());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(SequenceTest, DestructionStopsSequences) {
    SequenceHandle h = runner->StartSequence(runner->Frames(100));
    Object::Destroy(runner->gameObject());
    Step();
    EXPECT_TRUE(h.IsFinished());
}

TEST_F(SequenceTest, AnExceptionEndsTheSequenceAndIsLogged) {
    SequenceHandle h = runner->StartSequence(runner->Throws());
    Step(2);
    EXPECT_TRUE(h.IsFinished());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sequence failed"));
    // The log must also name the source; "Runner" is both the object's name and its class name
    // here.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Runner"));
}

TEST_F(SequenceTest, EndOfFrameAndPhysicsStepWaits) {
    Step();
    runner->StartSequence(runner->EndOfFrame());
    runner->StartSequence(runner->Physics());
    // A frame as long as a physics step, so the next Step contains one. The physics wait resumes
    // first although it was started second, because end of frame comes after the simulation.
    host->SetFixedDelta(0.02);
    Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"physics (in step)", "end-of-frame 2"}));
}

TEST_F(SequenceTest, WorldTaskAndUnstartedValue) {
    Sequence value = runner->Frames(1); // created, not started
    Step();
    // Calling the coroutine only creates it. Its body does not run, even over a frame, until
    // something starts it.
    EXPECT_TRUE(runner->steps.empty());
    // Ownership moves to the world, which runs the sequence without a component to start it on.
    SequenceHandle h = world->StartTask(std::move(value));
    EXPECT_EQ(runner->steps.size(), 1u);
    Step();
    EXPECT_TRUE(h.IsFinished());
}

TEST_F(SequenceTest, DelayedCallsAreCancelledWithTheirOwner) {
    int calls = 0;
    runner->Invoke([&] { ++calls; }, 0.1f);
    auto* other = Create("Other")->AddComponent<Runner>();
    other->Invoke([&] { calls += 100; }, 0.1f);
    // Destroyed before its 0.1 s delay is over. Had its call survived, the total would be 101 and
    // not 1.
    Object::Destroy(other->gameObject());
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

class CountdownWait : public CustomWait {
public:
    int remaining = 3;
    int asked = 0;
    bool KeepWaiting() override {
        ++asked;
        // Starting from 3, the calls leave 2, 1 and 0 and so return true, true and false: the
        // third one ends the wait.
        return --remaining > 0;
    }
};

TEST_F(SequenceTest, CustomWaitIsAskedOnceAFrame) {
    class Waiter : public Component {
    public:
        CountdownWait wait;
        bool done = false;
        Sequence Run() {
            // The member itself is awaited, so the test can read its asked count afterwards.
            co_await wait;
            done = true;
        }
    };
    auto* w = Create("W")->AddComponent<Waiter>();
    w->StartSequence(w->Run());
    // Two frames use up two questions. Starting the sequence asks none, or the wait would already
    // be over here.
    Step(2);
    EXPECT_FALSE(w->done);
    Step();
    EXPECT_TRUE(w->done);
    EXPECT_EQ(w->wait.asked, 3);
}

// A custom wait that throws what it is given on its first ask.
template <class E>
class ThrowingWait : public CustomWait {
public:
    explicit ThrowingWait(E error) : m_error(std::move(error)) {}
    bool KeepWaiting() override { throw m_error; }

private:
    E m_error;
};

struct NotAStandardError {};

// A world task (no component) that waits on `wait`; `ended` says whether it went past the wait.
Sequence WaitOn(CustomWait& wait, bool& ended) {
    co_await wait;
    ended = true;
}

TEST_F(SequenceTest, AWaitThatThrowsEndsAWorldTaskWithALogLine) {
    ThrowingWait<std::runtime_error> wait(std::runtime_error("the wait failed"));
    bool ended = false;
    SequenceHandle h = world->StartTask(WaitOn(wait, ended));
    Step();
    EXPECT_TRUE(h.IsFinished());
    EXPECT_FALSE(ended);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the wait failed"));
}

TEST_F(SequenceTest, ExceptionsOfAnyTypeStopAtTheHandlerBoundary) {
    // Thrown values that are not std::exception: from a component's wait, a world task's wait and a
    // delayed call with no owner. Each is logged and the frame goes on to its next steps.
    class Late : public Component {
    public:
        int lateUpdates = 0;
        void LateUpdate() override { ++lateUpdates; }
    };
    auto* late = Create("Late")->AddComponent<Late>();
    Step();
    ThrowingWait<NotAStandardError> ownedWait{NotAStandardError{}};
    ThrowingWait<int> taskWait{7};
    class Owner : public Component {
    public:
        CustomWait* wait = nullptr;
        Sequence Run() { co_await *wait; }
    };
    auto* owner = Create("Owner")->AddComponent<Owner>();
    owner->wait = &ownedWait;
    SequenceHandle owned = owner->StartSequence(owner->Run());
    bool ended = false;
    SequenceHandle task = world->StartTask(WaitOn(taskWait, ended));
    world->Scheduler().Invoke(
        nullptr, [] { throw NotAStandardError{}; }, 0.0f, false);
    int lateBefore = late->lateUpdates;
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(late->lateUpdates, lateBefore + 1) << "the frame went on";
    EXPECT_TRUE(owned.IsFinished());
    EXPECT_TRUE(task.IsFinished());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Owner"));
}

TEST_F(SequenceTest, DelayedCallsThatExtendOrClearTheListDuringTheWalk) {
    // Each call adds more calls (the list grows and moves while it is walked); then one stops everything
    // while calls after it are due in the same walk.
    int added = 0;
    for (int i = 0; i < 4; ++i) {
        runner->Invoke(
            [&] {
                for (int k = 0; k < 16; ++k)
                    runner->Invoke([&] { ++added; }, 0.0f);
            },
            0.0f);
    }
    Step();
    Step();
    EXPECT_EQ(added, 64) << "calls added during the walk run in the next frame";
    int after = 0;
    runner->Invoke([&] { world->Scheduler().StopAll(); }, 0.0f);
    for (int i = 0; i < 8; ++i)
        runner->Invoke([&] { ++after; }, 0.0f);
    Step();
    EXPECT_EQ(after, 0) << "stopping everything cancels the calls still waiting in the walk";
    runner->Invoke([&] { ++after; }, 0.0f);
    Step();
    EXPECT_EQ(after, 1) << "the scheduler works on afterwards";
}

} // namespace
