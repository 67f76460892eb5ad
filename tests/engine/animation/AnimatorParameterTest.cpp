/*
 * Covers the parameter side of an animator: reading and writing values, the warnings for misuse,
 * and the mistakes a controller builder rejects. A builder collects parameters, states and
 * transitions and turns them into a controller in Build(); an animator then starts from that
 * controller's defaults. Misuse at run time only logs, while mistakes in the definition throw.
 * Most checks need no step, because parameters and the default state are there as soon as the
 * controller is set.
 */
#include "tests/engine/animation/AnimatorFixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::AnimatorFixture;

namespace {

class AnimatorParameterTest : public AnimatorFixture {
protected:
    // The order of declaration matters: a test compares it with the order in which Parameters()
    // lists them.
    std::shared_ptr<AnimatorController> Enemy() {
        return AnimatorControllerBuilder("Enemy")
            .Bool("Run")
            .Trigger("Attack")
            .Float("Speed", 1.5f)
            .Int("Lives", 3)
            .State("Idle")
            .Build();
    }
};

TEST_F(AnimatorParameterTest, ParametersAreReadAndWrittenByNameOrHashFromTheirDefaults) {
    Animator* animator = AddAnimator(Create("Enemy"), Enemy());
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Lives"), 3);

    const uint32_t run = Animator::StringToHash("Run");
    animator->SetBool(run, true);
    animator->SetFloat(Animator::StringToHash("Speed"), 2.0f);
    animator->SetInteger("Lives", 1);
    animator->SetTrigger(Animator::StringToHash("Attack"));
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 2.0f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Lives")), 1);
    // GetBool also reads a trigger and tells whether it is still set. No step has run, so nothing
    // could have consumed it.
    EXPECT_TRUE(animator->GetBool("Attack"));

    std::vector<std::string> names;
    for (const AnimatorControllerParameter& p : animator->Parameters())
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Run", "Attack", "Speed", "Lives"}));
    EXPECT_EQ(animator->Parameters()[1].type, AnimatorControllerParameterType::Trigger);
    EXPECT_TRUE(animator->HasParameter("Attack"));
    EXPECT_TRUE(animator->HasParameter(run));
    EXPECT_FALSE(animator->HasParameter("OnSequence2"));
    EXPECT_FALSE(animator->HasParameter("run")); // exactly that name
    // Asking for unknown names through HasParameter must stay silent, unlike setting or getting
    // them.
    EXPECT_EQ(log.entries.size(), 0u);
}

TEST_F(AnimatorParameterTest, UnknownOrMismatchedParametersAreNoOpsWithOneWarningPerName) {
    Animator* animator = AddAnimator(Create("Enemy"), Enemy());
    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    // Setting a trigger, setting a bool and reading a bool share one warning for the name,
    // whichever call comes first.
    animator->SetBool("Jump", true);
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator: parameter 'Jump' does not exist"), 1);

    animator->SetFloat("Run", 3.0f); // a bool
    animator->SetFloat("Run", 4.0f);
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator: parameter 'Run' is a bool, not a float"), 1);

    // An unsigned value takes the hash overload. There is no name to show for it, so the warning
    // prints the number.
    animator->SetInteger(12345u, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator: parameter with hash 12345 does not exist"), 1);
    // One for Jump, one for Run and one for the hash. The total also catches warnings with any
    // other text.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 3);

    Animator* bare = Create("Bare")->AddComponent<Animator>();
    // Two different calls, but the missing controller is reported once for the animator.
    bare->SetTrigger("Attack");
    bare->Play("Idle");
    EXPECT_FALSE(bare->HasParameter("Attack"));
    EXPECT_TRUE(bare->Parameters().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator has no controller"), 1);
    Step(); // an animator without a controller does nothing
}

TEST_F(AnimatorParameterTest, ControllerMistakesAreErrorsWhenBuilt) {
    struct Case {
        const char* label;
        std::function<void(AnimatorControllerBuilder&)> build;
    };
    // Each case adds exactly one mistake to the same valid base: trigger Go, bool Flag, float
    // Speed, states Idle and Run. When a case is added, the rest of its calls must be valid, or it
    // would throw for another reason.
    const Case cases[] = {
        {"unknown destination", [](auto& b) { b.Transition("Idle", "Fly").If("Go"); }},
        {"unknown source", [](auto& b) { b.Transition("Fly", "Idle").If("Go"); }},
        {"unknown parameter", [](auto& b) { b.Transition("Idle", "Run").If("Jump"); }},
        {"comparison on a bool", [](auto& b) { b.Transition("Idle", "Run").Greater("Flag", 0.5f); }},
        {"equality on a float", [](auto& b) { b.Transition("Idle", "Run").Equals("Speed", 1); }},
        {"test of a number as a bool", [](auto& b) { b.Transition("Idle", "Run").If("Speed"); }},
        {"neither condition nor exit time", [](auto& b) { b.Transition("Idle", "Run").Duration(0.2f); }},
        {"negative duration", [](auto& b) { b.Transition("Idle", "Run").If("Go").Duration(-1.0f); }},
        {"duplicate parameter", [](auto& b) { b.Bool("Go"); }},
        {"duplicate state", [](auto& b) { b.State("Idle"); }},
        {"unknown default state", [](auto& b) { b.DefaultState("Fly"); }},
        {"speed parameter that is not a float", [](auto& b) { b.State("Walk").SpeedParameter("Flag"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AnimatorControllerBuilder builder("Broken");
        builder.Trigger("Go").Bool("Flag").Float("Speed").State("Idle").State("Run");
        // Kept outside EXPECT_THROW on purpose: names are checked in Build(), so states may be
        // declared after the transitions that use them. A throw from here would fail the test.
        c.build(builder);
        EXPECT_THROW(builder.Build(), std::invalid_argument);
    }
    AnimatorControllerBuilder misplaced("Misplaced");
    // Wrong call order is reported by the call itself, not by Build(): If needs a transition to
    // attach to, and Speed belongs to a state but follows a transition here. EXPECT_THROW also
    // accepts derived types, and std::invalid_argument is one of std::logic_error.
    EXPECT_THROW(misplaced.If("Go"), std::logic_error);
    EXPECT_THROW(misplaced.Transition("A", "B").Speed(2.0f), std::logic_error);
}

TEST_F(AnimatorParameterTest, DefaultStateIsTheFirstUnlessChosen) {
    auto first = AnimatorControllerBuilder("First").State("Idle").State("Run").Build();
    // Default() applies to the state added last, so Run is chosen although Idle comes first.
    auto chosen = AnimatorControllerBuilder("Chosen").State("Idle").State("Run").Default().Build();
    Animator* a = AddAnimator(Create("A"), first);
    Animator* b = AddAnimator(Create("B"), chosen);
    // Checked before any step: setting the controller already enters the default state.
    EXPECT_TRUE(IsPlaying(a, "Idle"));
    EXPECT_TRUE(IsPlaying(b, "Run"));
    Step();
    EXPECT_TRUE(IsPlaying(b, "Run"));
}

} // namespace
