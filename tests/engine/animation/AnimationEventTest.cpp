/*
 * Drives clips with timed events through a real animator and checks which component methods get
 * called, when and how often. The fixture registers method names per component type, a clip
 * carries events that hold such a name, and the animator calls the matching method on its own
 * object as its time passes the event. Components here only record or misbehave, so the tests read
 * results from their fields and from the fixture's log. Names have to be registered before an
 * event fires, which the fixture's constructor takes care of.
 */
#include "tests/engine/animation/AnimatorFixture.h"

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/core/Time.h"

#include <stdexcept>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::AnimatorFixture;

namespace {

// Records the game time of every call, as the enemy's throw does.
class ThrowRecorder : public Component {
public:
    std::vector<float> times;
    std::vector<float> arguments;
    void Throw() { times.push_back(Time::GameTime()); }
    void Strength(float value) { arguments.push_back(value); }
    void Explode() { throw std::runtime_error("boom"); }
};

class RagdollOnEvent : public Component {
public:
    int calls = 0;
    void Fall() {
        ++calls;
        GetComponent<Animator>()->SetEnabled(false);
    }
};

class AnimationEventTest : public AnimatorFixture {
protected:
    // GoogleTest constructs the fixture anew for each test, so these names are registered again in
    // every test of the same process. The registry has to put up with that without calling a
    // method twice.
    AnimationEventTest() {
        AnimationEventRegistry::Register<ThrowRecorder>("Throw", &ThrowRecorder::Throw);
        AnimationEventRegistry::Register<ThrowRecorder>("Strength", &ThrowRecorder::Strength);
        AnimationEventRegistry::Register<ThrowRecorder>("Explode", &ThrowRecorder::Explode);
        AnimationEventRegistry::Register<RagdollOnEvent>("Fall", &RagdollOnEvent::Fall);
    }

    // The clip becomes the only state of the controller, hence its default, and plays without any
    // trigger. The returned recorder belongs to the object in the world, so callers must not
    // delete it.
    ThrowRecorder* Rig(std::shared_ptr<AnimationClip> clip, float speed = 1.0f) {
        GameObject* object = Create("Enemy");
        auto* recorder = object->AddComponent<ThrowRecorder>();
        AddAnimator(object, AnimatorControllerBuilder("Throw").State("Throw", std::move(clip)).Build())
            ->speed = speed;
        return recorder;
    }
};

TEST_F(AnimationEventTest, AnEventFiresOncePerPassAtItsTime) {
    struct Case {
        const char* label;
        bool loop;
        float eventTime;
        double frame;
        float speed;
        double seconds;
        int calls;
    };
    // With frames of 0.3 s the clip reaches 0.6 and 1.5, so events due at 0.5 and 1.5 give two
    // calls in 2.1 s. At speed 10 one such frame covers 3 s of clip and must deliver 0.5, 1.5 and
    // 2.5, three calls. An event at 0 fires at 0, 1 and 2 s within 2.4 s, one at the end only at 1
    // and 2.
    const Case cases[] = {
        {"looping, small frames", true, 0.5f, 1.0 / 60.0, 1.0f, 2.4, 2},
        {"looping, frames that jump past the time", true, 0.5f, 0.3, 1.0f, 2.1, 2},
        {"several loops in one frame", true, 0.5f, 0.3, 10.0f, 0.3, 3},
        {"at the start of each loop", true, 0.0f, 1.0 / 60.0, 1.0f, 2.4, 3},
        {"at the very end of a loop", true, 1.0f, 1.0 / 60.0, 1.0f, 2.4, 2},
        {"played once", false, 0.5f, 1.0 / 60.0, 1.0f, 3.0, 1},
        {"played once, at its end", false, 1.0f, 1.0 / 60.0, 1.0f, 3.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host->SetFixedDelta(c.frame);
        auto clip =
            AnimationClipBuilder("Throw").Length(1.0f).Loop(c.loop).EventAt(c.eventTime, "Throw").Build();
        ThrowRecorder* recorder = Rig(clip, c.speed);
        // The world and its clock run on from case to case, so due times are measured from here
        // rather than from zero.
        const float start = Time::GameTime();
        StepSeconds(c.seconds - 1e-9);
        ASSERT_EQ(static_cast<int>(recorder->times.size()), c.calls);
        // Each call comes in the first frame that reaches its time.
        if (c.speed == 1.0f) {
            for (size_t i = 0; i < recorder->times.size(); ++i) {
                const float due = (c.loop ? static_cast<float>(i) : 0.0f) + c.eventTime;
                const float at = recorder->times[i] - start;
                EXPECT_GE(at, due - 1e-4f);
                EXPECT_LT(at, due + static_cast<float>(c.frame) + 1e-4f);
            }
        }
    }
}

TEST_F(AnimationEventTest, EventsPassTheirArgumentAndReachOnlyTheAnimatorsObject) {
    AnimationEvent strength;
    strength.time = 0.1f;
    strength.functionName = "Strength";
    strength.floatParameter = 2.5f;
    auto clip = AnimationClipBuilder("Throw").Length(1).EventAt(strength).EventAt(0.2f, "Throw").Build();
    ThrowRecorder* own = Rig(clip);
    // Same component type one level down: it would record a Throw if events were also sent to
    // children.
    auto* child = Create("Hand", own->transform())->AddComponent<ThrowRecorder>();
    StepSeconds(0.5);
    ASSERT_EQ(own->arguments.size(), 1u);
    EXPECT_FLOAT_EQ(own->arguments[0], 2.5f);
    EXPECT_EQ(own->times.size(), 1u);
    EXPECT_TRUE(child->times.empty());
}

TEST_F(AnimationEventTest, FailingAndMissingReceiversAreLoggedAndTheAnimatorGoesOn) {
    auto clip = AnimationClipBuilder("Attack")
                    .Length(1)
                    .Loop()
                    .EventAt(0.1f, "Explode")
                    .EventAt(0.2f, "Vanish")
                    .EventAt(0.3f, "Throw")
                    .Build();
    ThrowRecorder* recorder = Rig(clip);
    StepSeconds(2.0);
    // Two loops pass 0.3 twice. Both calls arrive although an event that throws and one without a
    // receiver come before them in each loop.
    EXPECT_EQ(recorder->times.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "Animator: event 'Vanish' of clip 'Attack' has no receiver on the animator's object"),
              1);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3); // two "boom" lines and one missing receiver
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(AnimationEventTest, AnEventThatDisablesTheAnimatorEndsThatFramesEvents) {
    auto clip = AnimationClipBuilder("Die").Length(1).EventAt(0.2f, "Fall").EventAt(0.3f, "Throw").Build();
    GameObject* object = Create("Enemy");
    auto* ragdoll = object->AddComponent<RagdollOnEvent>();
    // Gives "Throw" a receiver, so that an empty list can only mean the event was not delivered.
    auto* recorder = object->AddComponent<ThrowRecorder>();
    AddAnimator(object, AnimatorControllerBuilder("Die").State("Die", clip).Build());
    host->SetFixedDelta(0.5); // both events fall in the first frame
    // The two further frames show that the dropped event is not delivered late either.
    Step(3);
    EXPECT_EQ(ragdoll->calls, 1);
    EXPECT_TRUE(recorder->times.empty());
}

} // namespace
