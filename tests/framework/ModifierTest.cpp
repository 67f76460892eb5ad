#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "tests/support/WorldFixture.h"

#include <string>
#include <tuple>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::ModifierSystem;
using Tallowmere::Testing::WorldFixture;

namespace {

// Records every OnModifierAdded call.
class AddedRecorder final : public Component {
public:
    // Holds type, tag and identifier in the order of the calls, copied as strings so that they do
    // not depend on the modifier passed in.
    std::vector<std::tuple<std::string, std::string, std::string>> calls;
    void Added(const std::string& type, const std::string& tag, const Modifier& modifier) {
        calls.emplace_back(type, tag, modifier.ModifierIdentifier);
    }
};

// Gives each test a new handler with the recorder already subscribed, so the first modifier a test
// adds is recorded too.
class ModifierTest : public WorldFixture {
protected:
    ModifierTest() {
        GameObject* object = Create("Entity");
        handler = object->AddComponent<ModifierHandler>();
        recorder = object->AddComponent<AddedRecorder>();
        handler->OnModifierAdded.Add(recorder, &AddedRecorder::Added);
    }
    // With its defaults the modifier leaves a value unchanged, which suits the tests that only
    // count entries.
    static Modifier Plain(const std::string& id, float baseAddition = 0, float mult = 0, float addition = 0) {
        return Modifier(id, baseAddition, mult, addition, false);
    }
    static Modifier Unique(const std::string& id, float addition = 1) {
        return Modifier(id, 0, 0, addition, true);
    }
    // Returns 0 for a missing container as well as for an empty one; tests that need the
    // difference check the size of ModifierContainers().
    size_t EntriesIn(const std::string& type, const std::string& tag) const {
        for (const auto& c : handler->ModifierContainers())
            if (c->ModifierType == type && c->ModifierTag == tag) return c->ActiveModifiers.size();
        return 0;
    }

    ModifierHandler* handler = nullptr;
    AddedRecorder* recorder = nullptr;
};

TEST_F(ModifierTest, BaseAdditionMultiplierAndAdditionCombine) {
    // Base additions go in first, 10 + 2 = 12. The multipliers are summed and not chained, 1 + 0.5
    // + 0.25 = 1.75, which gives 21, and the additions 1 - 3 = -2 come last, for 19. Chained
    // multipliers would end at 20.5.
    handler->AddModifier(Plain("coin upgrade", 2, 0.5f, 1), "Amount", "Coin");
    handler->AddModifier(Plain("coin curse", 0, 0.25f, -3), "Amount", "Coin");
    ModifiableNumber number(10, "Amount", {"Coin"}, false);
    // -2 + 12 x 1.75
    EXPECT_FLOAT_EQ(number.Get(handler), 19.0f);
    EXPECT_FLOAT_EQ(handler->EvaluateModifiable(number), 19.0f);
}

TEST_F(ModifierTest, WholeNumbersRoundHalvesToEven) {
    // The first four values are exact halves in binary, so they are true ties. Rounding halves up
    // would turn 2.5 into 3, and rounding them away from zero would turn -2.5 into -3; 2.6 is no
    // tie and goes to the nearest number.
    const std::pair<float, float> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.6f, 3}};
    for (auto [raw, rounded] : cases) {
        // Through a modifier, and straight from the base value when no container matches.
        ModifiableNumber viaModifier(0, "Amount", {"Rounded"}, true);
        // Each case needs its own handler, because the additions of earlier cases would pile up in
        // a shared one.
        ModifierHandler* h = Create("H")->AddComponent<ModifierHandler>();
        h->AddModifier(Plain("add", 0, 0, raw), "Amount", "Rounded");
        EXPECT_EQ(viaModifier.Get(h), rounded) << raw;

        ModifiableNumber plain(raw, "Amount", {"Nothing"}, true);
        EXPECT_EQ(plain.Get(handler), rounded) << raw;
    }
}

TEST_F(ModifierTest, AbsentHandlerGivesTheBaseValueUnrounded) {
    ModifiableNumber number(2.5f, "Amount", {"Coin"}, true);
    // The number is marked as whole and would round to 2, so 2.5 shows that the rounding is left
    // out along with the modifiers.
    EXPECT_EQ(number.Get(nullptr), 2.5f);

    GameObject* other = Create("Other");
    ModifierHandler* gone = other->AddComponent<ModifierHandler>();
    // If this addition still counted after the destruction, the result would be far above 2.5.
    gone->AddModifier(Plain("x", 0, 0, 100), "Amount", "Coin");
    Ref<ModifierHandler> ref(gone);
    Object::Destroy(other);
    Step();
    EXPECT_EQ(number.Get(ref), 2.5f) << "a destroyed handler counts as absent";
}

TEST_F(ModifierTest, UniqueModifierEntersEachContainerOnce) {
    EXPECT_TRUE(handler->AddModifier(Unique("shield"), "Defense", "Body"));
    // The same identifier under the same type and tag is refused, and the return value tells the
    // caller so.
    EXPECT_FALSE(handler->AddModifier(Unique("shield"), "Defense", "Body"));
    EXPECT_EQ(EntriesIn("Defense", "Body"), 1u);
    EXPECT_EQ(recorder->calls.size(), 1u) << "a rejected modifier raises no event";
    EXPECT_EQ(handler->ModifierContainers().size(), 1u) << "and makes no new container";

    EXPECT_TRUE(handler->AddModifier(Unique("shield"), "Defense", "Head"))
        << "another tag is another container";
    EXPECT_EQ(EntriesIn("Defense", "Head"), 1u);
}

TEST_F(ModifierTest, NonUniqueEntriesWithTheSameNameDoNotBlockAUniqueOne) {
    handler->AddModifier(Plain("shield"), "Defense", "Body");
    // Only a unique entry of the same name blocks a unique modifier, and a plain one is not
    // blocked even by that, so the container ends with three entries.
    EXPECT_TRUE(handler->AddModifier(Unique("shield"), "Defense", "Body"));
    EXPECT_TRUE(handler->AddModifier(Plain("shield"), "Defense", "Body"));
    EXPECT_EQ(EntriesIn("Defense", "Body"), 3u);
}

TEST_F(ModifierTest, NonUniqueModifiersStackAndLeaveOneAtATime) {
    handler->AddModifier(Plain("boost", 0, 0, 1), "Speed", "Move");
    handler->AddModifier(Plain("boost", 0, 0, 2), "Speed", "Move");
    ASSERT_EQ(EntriesIn("Speed", "Move"), 2u);

    EXPECT_TRUE(handler->RemoveModifier("boost"));
    ASSERT_EQ(EntriesIn("Speed", "Move"), 1u);
    ModifiableNumber speed(0, "Speed", {"Move"}, false);
    EXPECT_EQ(speed.Get(handler), 2.0f) << "the earliest entry goes first";
    // The argument has an addition of 0 while the stored entry has 2, so this overload matches by
    // identifier and not by the numbers.
    EXPECT_TRUE(handler->RemoveModifier(Plain("boost")));
    EXPECT_FALSE(handler->RemoveModifier("boost"));
    EXPECT_EQ(recorder->calls.size(), 2u) << "removal raises no event";
}

TEST_F(ModifierTest, RemovalTakesOneEntryFromEveryContainer) {
    handler->AddModifier(Plain("haste"), "Speed", {"Move", "Attack"});
    // "Move" now holds two entries and "Attack" one. A single removal takes one from each, which
    // leaves 1 and 0.
    handler->AddModifier(Plain("haste"), "Speed", "Move");
    EXPECT_TRUE(handler->RemoveModifier("haste"));
    EXPECT_EQ(EntriesIn("Speed", "Move"), 1u);
    EXPECT_EQ(EntriesIn("Speed", "Attack"), 0u);
}

TEST_F(ModifierTest, ModifierUnderTwoTagsCountsOncePerMatchingContainer) {
    // One call files the modifier under both tags and raises one event per tag, in the order of
    // the list.
    EXPECT_TRUE(handler->AddModifier(Plain("double", 0, 0, 5), "Amount", std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[0],
              std::make_tuple(std::string("Amount"), std::string("a"), std::string("double")));
    EXPECT_EQ(recorder->calls[1],
              std::make_tuple(std::string("Amount"), std::string("b"), std::string("double")));

    // The modifier sits in two containers and both match, so its addition of 5 is counted twice.
    EXPECT_EQ(ModifiableNumber(0, "Amount", {"a", "b"}, false).Get(handler), 10.0f);
    EXPECT_EQ(ModifiableNumber(0, "Amount", {"a"}, false).Get(handler), 5.0f);
    EXPECT_EQ(ModifiableNumber(0, "Amount", {"a", "a"}, false).Get(handler), 5.0f)
        << "a tag listed twice counts once";
}

TEST_F(ModifierTest, OnlyContainersMatchingBothTypeAndTagTakePart) {
    // The additions are different powers of ten, so the result shows directly which containers
    // took part.
    handler->AddModifier(Plain("m", 0, 0, 1), "Amount", "Coin");
    handler->AddModifier(Plain("m", 0, 0, 10), "Amount", "Drop");
    handler->AddModifier(Plain("m", 0, 0, 100), "Speed", "Coin");
    EXPECT_EQ(ModifiableNumber(0, "Amount", {"Coin"}, false).Get(handler), 1.0f);
    EXPECT_EQ(ModifiableNumber(0, "Amount", {}, false).Get(handler), 0.0f) << "no tags match nothing";
}

TEST_F(ModifierTest, EmptyTagListAddsNothing) {
    // The result is false because no container received the modifier.
    EXPECT_FALSE(handler->AddModifier(Plain("m"), "Amount", std::vector<std::string>{}));
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_TRUE(handler->ModifierContainers().empty());
}

TEST_F(ModifierTest, CountsGoAcrossTypesOrTagsAndEmptiedContainersStay) {
    handler->AddModifier(Plain("x"), "Amount", "Coin");
    handler->AddModifier(Plain("y"), "Speed", "Coin");
    handler->AddModifier(Plain("z"), "Amount", "Drop");
    // x and y share the tag under different types, and x and z share the type under different
    // tags, so each count has to span two containers.
    EXPECT_EQ(handler->CountModifiersWithTag("Coin"), 2);
    EXPECT_EQ(handler->CountModifiersWithType("Amount"), 2);

    handler->RemoveModifier("x");
    handler->RemoveModifier("y");
    // Counting looks at entries, so an emptied container adds 0 although it is still in the list.
    EXPECT_EQ(handler->CountModifiersWithTag("Coin"), 0);
    EXPECT_EQ(handler->ModifierContainers().size(), 3u);

    handler->AddModifier(Plain("x"), "Amount", "Coin");
    EXPECT_EQ(handler->ModifierContainers().size(), 3u) << "the emptied container is reused";
    EXPECT_EQ(EntriesIn("Amount", "Coin"), 1u);
}

TEST_F(ModifierTest, SumOfModifiersKeepsTheFirstNameAndIsUniqueWhenEitherIs) {
    // The numbers are added field by field: 1 + 3 = 4, 0.5 + 0.25 = 0.75 and 2 + 4 = 6. The floats
    // represent them exactly, so comparing for equality is sound.
    Modifier sum = Modifier("a", 1, 0.5f, 2, false) + Modifier("b", 3, 0.25f, 4, true);
    EXPECT_EQ(sum, Modifier("a", 4, 0.75f, 6, true));
    EXPECT_EQ(Modifier(), Modifier("", 0, 0, 0, false));
}

// Runs a timed modifier on a component other than the handler.
class TimedRunner final : public Component {};

TEST_F(ModifierTest, TimedModifierLastsItsDurationInScaledTime) {
    TimedRunner* runner = Create("Runner")->AddComponent<TimedRunner>();
    ModifiableNumber speed(1, "Speed", {"Move"}, false);
    SequenceHandle timed = runner->StartSequence(
        handler->AddModifierForDuration(Plain("slow", 0, -0.5f, 0), "Speed", {"Move"}, 1.0f));
    // Read before any step, so the modifier has to be added inside StartSequence; 1 x (1 - 0.5)
    // gives 0.5.
    EXPECT_EQ(speed.Get(handler), 0.5f) << "added when the sequence starts";
    // The waits of 0.9 and 0.2 seconds enclose the duration of 1 second.
    StepSeconds(0.9);
    EXPECT_EQ(speed.Get(handler), 0.5f);
    StepSeconds(0.2);
    EXPECT_EQ(speed.Get(handler), 1.0f);
    // The extra frames let the sequence come to its end before the handle is asked.
    Step(2);
    EXPECT_TRUE(timed.IsFinished());
}

TEST_F(ModifierTest, StoppedTimedModifierStaysAndADestroyedHandlerIsLeftAlone) {
    TimedRunner* runner = Create("Runner")->AddComponent<TimedRunner>();
    SequenceHandle stopped =
        runner->StartSequence(handler->AddModifierForDuration(Plain("a"), "Speed", {"Move"}, 0.5f));
    // Stopping drops the rest of the sequence, including the removal at its end, so the modifier
    // stays until something removes it by name.
    runner->StopSequence(stopped);
    StepSeconds(1.0);
    EXPECT_EQ(handler->CountModifiersWithTag("Move"), 1);

    GameObject* otherObject = Create("Other");
    ModifierHandler* other = otherObject->AddComponent<ModifierHandler>();
    SequenceHandle orphan =
        runner->StartSequence(other->AddModifierForDuration(Plain("b"), "Speed", {"Move"}, 0.5f));
    // The runner lives on, so its sequence keeps waiting and reaches the removal after the handler
    // is gone. It has to finish there without logging an error.
    Object::Destroy(otherObject);
    StepSeconds(1.0);
    EXPECT_TRUE(orphan.IsFinished());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

} // namespace

namespace {

// Names are interned: equal texts share one stored copy, so a container and a number made apart (one from
// content, one from code) still match by pointer.
TEST(ModifierNameTest, EqualTextsAreOneNameAndOthersDiffer) {
    std::string built = "Coin";
    built += "Worth";
    const ModifierName a("CoinWorth"), b(built), c("CoinWorthy");
    EXPECT_EQ(a, b);
    EXPECT_EQ(&a.Text(), &b.Text()) << "one stored copy";
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a, "CoinWorth");
    EXPECT_EQ(a, std::string("CoinWorth"));
    EXPECT_EQ(ModifierName(), ModifierName(""));
    EXPECT_TRUE(ModifierName().Empty());
}

TEST_F(ModifierTest, ANumberReadFromContentMatchesContainersMadeInCode) {
    handler->AddModifier(Plain("u", 0, 0, 2), "Amount", "Coin");
    ModifiableNumber number;
    number.BaseValue = 1;
    number.ModifiableType = std::string("Amo") + "unt"; // assigned text is interned as well
    number.ModifiableTags = {"Drop", std::string("Co") + "in"};
    EXPECT_EQ(handler->EvaluateModifiable(number), 3.0f);
}

} // namespace
