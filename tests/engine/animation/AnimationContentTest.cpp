// Animation authored as content: controllers and clips are data assets, an authored animator plays them,
// and animation events call the methods registered for content (the code registry still serves the
// components that registered there).

#include "AnimatorFixture.h"

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

// Hears the rig's events through methods registered for content.
class Thrower : public Component {
public:
    // Keeps the calls in the order they arrive, so one comparison checks order, count and
    // parameters together.
    std::vector<std::string> heard;
    void Release(int hammers) { heard.push_back("Release " + std::to_string(hammers)); }
    void Whoosh() { heard.push_back("Whoosh"); }
    // Scales the value to a whole number to keep float formatting out of the text: 0.5 is recorded
    // as "Aim 5".
    void Aim(float strength) { heard.push_back("Aim " + std::to_string(static_cast<int>(strength * 10))); }
    // Left out of Reflect, so only the code registry can reach it; its different text tells which
    // registry made a call.
    void WhooshFromCode() { heard.push_back("Whoosh from code"); }
    void Target(DataAsset* asset) {
        heard.push_back("Target " + (asset ? asset->Name() : std::string("none")));
    }
    // Makes these four methods callable by name from content; an animation event finds its method
    // through the same names.
    static void Reflect(TypeBuilder<Thrower>& t) {
        t.Method("Release", &Thrower::Release);
        t.Method("Whoosh", &Thrower::Whoosh);
        t.Method("Aim", &Thrower::Aim);
        t.Method("Target", &Thrower::Target);
    }
};

// Registered only with the code registry of animation events, not for content.
class OldListener : public Component {
public:
    // Counts the calls that arrive through the code registry, as this type binds no methods for
    // content.
    int whooshes = 0;
    void Whoosh() { ++whooshes; }
};

// The constructor only prepares registrations and files. A test may add more files before it calls
// Open, which makes the library that templates and assets are loaded from.
class AnimationContentTest : public AnimatorFixture {
protected:
    AnimationContentTest() {
        // The constructor runs anew for each test while the global registry lives as long as the
        // process, so these registrations have to bear repeating.
        RegisterAnimationTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<Thrower, Component>();
        TypeRegistry::Global().Register<OldListener, Component>();
        AnimationEventRegistry::Register<OldListener>("Whoosh", &OldListener::Whoosh);
        files = std::make_shared<MemoryContentFiles>();
        // The events are authored out of time order (0.3, 0.1, 0.2) so that the tests can see them
        // sorted. The two curves also cover both ways of writing keys, as objects and as [time,
        // value] pairs.
        files->Add("anim/throw.json", R"({"asset": {"$type": "AnimationClip", "curves": [
            {"path": "Arm", "type": "Transform", "property": "localRotation.x",
             "curve": [{"time": 0, "value": 0}, {"time": 0.5, "value": -90}]},
            {"path": "Arm", "type": "GameObject", "property": "active", "curve": [[0, 1], [0.5, 1]]}],
          "events": [{"time": 0.3, "functionName": "Release", "intParameter": 2},
                     {"time": 0.1, "functionName": "Whoosh"},
                     {"time": 0.2, "functionName": "Aim", "floatParameter": 0.5}]}})");
        // Throw is entered from any state by its trigger and returns to Idle at exit time 1, the
        // end of its 0.5 s clip. Its speed comes from the Speed parameter, whose default of 1
        // leaves the clip at normal pace.
        files->Add("anim/rig.json", R"({"asset": {"$type": "AnimatorController",
            "parameters": [{"name": "Throw", "type": "Trigger"}, {"name": "Speed", "type": "Float", "defaultFloat": 1}],
            "states": [
                {"name": "Idle"},
                {"name": "Throw", "clip": "anim/throw.json", "speedParameter": "Speed",
                 "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1}]}],
            "anyStateTransitions": [{"destination": "Throw", "conditions": [{"mode": "If", "parameter": "Throw"}],
                                     "canTransitionToSelf": false}],
            "defaultState": "Idle"}})");
        files->Add("rig.json", R"({"template": {"name": "Rig", "components": [
            {"$type": "Animator", "controller": "anim/rig.json", "speed": 1},
            {"$type": "Thrower"}, {"$type": "OldListener"}],
          "children": [{"name": "Arm"}]}})");
    }
    // The main library is global, so it is removed here to keep one test's content out of the
    // next.
    ~AnimationContentTest() override { ContentLibrary::SetMain(nullptr); }

    // Each call installs a new library over the same files, so assets loaded through an earlier
    // one are not reused.
    void Open() { ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files)); }

    // Reuses one file name for each text. Open must follow the Add, since a library that had
    // already loaded bad.json could return the earlier asset.
    std::string ProblemsOf(const std::string& json) {
        files->Add("bad.json", json);
        Open();
        try {
            LoadAsset("bad.json");
        } catch (const ContentError& e) {
            return e.what();
        }
        // Contains none of the expected messages, so content that loads without a problem fails
        // the caller's search and shows up in its output.
        return "(no problem)";
    }

    std::shared_ptr<MemoryContentFiles> files;
};

TEST_F(AnimationContentTest, AnAuthoredTriggerPlaysTheAuthoredClipAndItsEventsCallContentMethods) {
    Open();
    GameObject* rig = InstantiateTemplate("rig.json");
    auto* animator = rig->GetComponent<Animator>();
    ASSERT_NE(animator->Controller(), nullptr);
    // The same pointer from both shows that the animator uses the library's one instance, not a
    // copy.
    EXPECT_EQ(animator->Controller(), LoadAsset<AnimatorController>("anim/rig.json"));
    EXPECT_EQ(animator->SharedController(), nullptr) << "the asset database owns it";
    Step();
    EXPECT_TRUE(IsPlaying(animator, "Idle"));

    // Event lists and animation events reach the animator's own methods by name.
    EXPECT_TRUE(CallMethod(animator, "SetTrigger", std::string("Throw")));
    // At 0.4 s the last event, at 0.3, has passed but the 0.5 s clip has not ended, so the three
    // calls are in and Throw is still playing.
    StepSeconds(0.4);
    EXPECT_TRUE(IsPlaying(animator, "Throw"));
    float pitch = rig->transform()->Find("Arm")->LocalEulerAngles().x;
    // Euler angles can come back as 0 to 360, so values above 180 are brought below zero: 288
    // becomes -72. The loose bound of -30 proves that the arm moved without tying the test to the
    // curve's exact shape.
    EXPECT_LT(pitch > 180.0f ? pitch - 360.0f : pitch, -30.0f);
    auto* thrower = rig->GetComponent<Thrower>();
    EXPECT_EQ(thrower->heard, (std::vector<std::string>{"Whoosh", "Aim 5", "Release 2"}))
        << "in time order, each with the parameter of its method's kind";
    EXPECT_EQ(rig->GetComponent<OldListener>()->whooshes, 1)
        << "its type has no content method of that name: the code registry serves it";
    // This makes 0.9 s in all, well past the clip's end, so the exit transition must have led back
    // to Idle.
    StepSeconds(0.5);
    EXPECT_TRUE(IsPlaying(animator, "Idle"));
}

TEST_F(AnimationContentTest, AMethodInBothRegistriesIsCalledOnceThroughTheContentRegistry) {
    AnimationEventRegistry::Register<Thrower>("Whoosh", &Thrower::WhooshFromCode);
    Open();
    GameObject* rig = InstantiateTemplate("rig.json");
    rig->GetComponent<Animator>()->SetTrigger("Throw");
    // Stops between Whoosh at 0.1 s and Aim at 0.2 s, so the list can hold only the one call in
    // question.
    StepSeconds(0.15);
    EXPECT_EQ(rig->GetComponent<Thrower>()->heard, std::vector<std::string>{"Whoosh"});
}

TEST_F(AnimationContentTest, AClipsObjectParameterReachesAnObjectMethod) {
    // Both events sit at time 0, so they must fire as the clip starts and keep their authored
    // order. The first passes the asset, whose name is "throw"; the second names none, so the
    // method gets null and records "none".
    files->Add("anim/target.json", R"({"asset": {"$type": "AnimationClip", "events": [
        {"time": 0, "functionName": "Target", "objectReferenceParameter": "anim/throw.json"},
        {"time": 0, "functionName": "Target"}]}})");
    files->Add("anim/target-rig.json", R"({"asset": {"$type": "AnimatorController",
        "states": [{"name": "Go", "clip": "anim/target.json"}]}})");
    files->Add("target.json", R"({"template": {"name": "T", "components": [
        {"$type": "Animator", "controller": "anim/target-rig.json"}, {"$type": "Thrower"}]}})");
    Open();
    GameObject* t = InstantiateTemplate("target.json");
    Step(2);
    EXPECT_EQ(t->GetComponent<Thrower>()->heard, (std::vector<std::string>{"Target throw", "Target none"}));
}

TEST_F(AnimationContentTest, ControllersAndClipsCloneAndOutliveNothing) {
    Open();
    auto* controller = LoadAsset<AnimatorController>("anim/rig.json");
    ASSERT_EQ(controller->States().size(), 2u);
    EXPECT_EQ(controller->DefaultState(), 0);
    // Names in the content become indices on loading: Speed is the second parameter, hence 1. In
    // the checks below, the Throw state is 1 and the Throw trigger is parameter 0.
    EXPECT_EQ(controller->States()[1].speedParameterIndex, 1);
    ASSERT_EQ(controller->AnyStateTransitions().size(), 1u);
    EXPECT_EQ(controller->AnyStateTransitions()[0].destinationState, 1);
    EXPECT_EQ(controller->AnyStateTransitions()[0].conditions[0].parameterIndex, 0);
    auto* clip = LoadAsset<AnimationClip>("anim/throw.json");
    ASSERT_EQ(clip->Events().size(), 3u);
    EXPECT_EQ(clip->Events()[0].functionName, "Whoosh") << "events sorted by time";
    // The length follows the last curve key at 0.5 s, not the last event at 0.3 s.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);

    std::unique_ptr<AnimatorController> copy = CloneAsset(*controller);
    EXPECT_EQ(copy->States()[1].clip.get(), clip) << "a clone shares the clips";
    EXPECT_EQ(copy->FindState("Throw"), 1);

    GameObject* rig = InstantiateTemplate("rig.json");
    auto* animator = rig->GetComponent<Animator>();
    // Ownership of the clone moves to the animator's shared pointer, so copy is empty from here
    // on.
    animator->SetController(std::shared_ptr<AnimatorController>(std::move(copy)));
    Step();
    // The library and its clips go while the code's controller still names them: nothing dangles.
    ContentLibrary::SetMain(nullptr);
    // The raw controller and clip pointers came from the library just removed and must not be used
    // any more; the animator plays on through its own clone, which holds the clip.
    animator->SetTrigger("Throw");
    Step(30);
    EXPECT_TRUE(IsPlaying(animator, "Throw"));
    // Zero means that both curves of the clip found their target, the Arm child.
    EXPECT_EQ(animator->UnboundCurveCount(), 0);
}

TEST_F(AnimationContentTest, BadControllersAndClipsAreProblemsOfTheContent) {
    struct Case {
        const char* asset;
        const char* expected;
    };
    // Each case pairs one faulty asset with a fragment of the message it must cause; a fragment is
    // enough because the full text may hold more, such as the place of the problem.
    const Case cases[] = {
        {R"({"$type": "AnimatorController", "states": [{"name": "A",
            "transitions": [{"destination": "Nowhere", "hasExitTime": true}]}]})",
         "the destination state 'Nowhere' does not exist"},
        {R"({"$type": "AnimatorController", "states": [{"name": "A"}, {"name": "B"}],
            "anyStateTransitions": [{"destination": "B", "conditions": [{"parameter": "Jump"}]}]})",
         "tests parameter 'Jump', which does not exist"},
        {R"({"$type": "AnimatorController", "parameters": [{"name": "Run", "type": "Bool"}],
            "states": [{"name": "A", "transitions": [{"destination": "A",
                                                      "conditions": [{"mode": "Greater", "parameter": "Run"}]}]}]})",
         "does not fit the bool parameter 'Run'"},
        {R"({"$type": "AnimatorController", "parameters": [{"name": "Run", "type": "Trigga"}]})",
         "one of Float, Int, Bool or Trigger"},
        {R"({"$type": "AnimatorController", "parameters": [{"name": "Run", "type": "Bool"},
                                                           {"name": "Run", "type": "Float"}]})",
         "parameter 'Run' exists already"},
        {R"({"$type": "AnimatorController", "states": [{"name": "A"}], "defaultState": "B"})",
         "the default state 'B' does not exist"},
        {R"({"$type": "AnimatorController", "states": [{"speed": 2}]})", "missing the required field 'name'"},
        {R"({"$type": "AnimatorController", "states": [{"name": "A", "clip": "anim/rig.json"}]})",
         "expected a reference to an AnimationClip, but 'anim/rig.json' is an AnimatorController"},
        {R"({"$type": "AnimationClip", "events": [{"time": -1, "functionName": "Release"}]})",
         "invalid time"},
        {R"({"$type": "AnimationClip", "curves": [{"type": "Transform", "property": "x", "curve": [[1, 0], [0, 1]]}]})",
         "curves/0/curve"},
    };
    for (const Case& c : cases) {
        std::string problems = ProblemsOf(std::string(R"({"asset": )") + c.asset + "}");
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.asset << "\n" << problems;
    }
}

TEST_F(AnimationContentTest, TheRegistrationIsComplete) {
    // A fresh registry, not the global one, shows that the animation types are complete without
    // anything the fixture or other tests registered.
    TypeRegistry types;
    RegisterAnimationTypes(types);
    EXPECT_TRUE(types.CheckComplete().empty());
}

} // namespace
} // namespace Tallowmere::Testing
