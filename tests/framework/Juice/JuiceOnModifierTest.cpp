/*
 * Checks that a modifier entering a handler plays the feedback's juice, and that the start of the
 * level removes that feedback. The handler notifies the feedback, the feedback runs its juice, and
 * the juice manager advances it as the world steps. The start pulse serves as the counter: one
 * Success pulse stands for one actual start. Modifiers have to be added after the feedback's first
 * frame, because that is when it begins to listen.
 */
#include "JuiceFixture.h"

#include "framework/Core/LevelBehaviour.h"
#include "framework/ModifierSystem/JuiceOnModifier.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tallowmere::Engine;
using Tallowmere::Core::LevelBehaviour;
using Tallowmere::ModifierSystem::JuiceOnModifier;
using Tallowmere::ModifierSystem::Modifier;
using Tallowmere::ModifierSystem::ModifierHandler;

namespace Tallowmere::Testing {
namespace {

class JuiceOnModifierTest : public JuiceFixture {
protected:
    JuiceOnModifierTest() {
        handler = Create("Upgrades")->AddComponent<ModifierHandler>();
        feedback = Create("Feedback")->AddComponent<JuiceOnModifier>();
        feedback->SetModifierHandler(handler);
        ScaleUpTo(1.5f);
        Aim(feedback->_juice);
        feedback->_juice.Haptic = true;
        feedback->_juice.StartHaptic = HapticKind::Success;
        Step(); // the feedback starts listening at its first frame
    }

    // Searches the static list of level behaviours by address and reads nothing through the
    // pointer. The level start test passes the pointer of a component that is already gone.
    static bool Registered(const LevelBehaviour* behaviour) {
        return std::find(LevelBehaviour::_levelObjects.begin(), LevelBehaviour::_levelObjects.end(),
                         behaviour) != LevelBehaviour::_levelObjects.end();
    }

    ModifierHandler* handler = nullptr;
    JuiceOnModifier* feedback = nullptr;
};

TEST_F(JuiceOnModifierTest, EveryModifierThatEntersTheHandlerPlaysTheJuice) {
    handler->AddModifier(Modifier("coins+1", 0, 0, 1, false), "Amount", "Coin");
    EXPECT_TRUE(feedback->_juice.IsRunning);
    EXPECT_EQ(haptics.Count(HapticKind::Success), 1);

    // Under three tags it reaches the feedback once per container; the juice already playing is not
    // started over by the second and third.
    StepSeconds(0.5);
    // Half a second has passed, so the first run is over and this modifier starts a second one.
    // The three tags add one pulse between them, taking the count from 1 to 2.
    handler->AddModifier(Modifier("drop", 0, 0.5f, 0, false), "Amount", {"Drop", "Boss", "Coin"});
    EXPECT_EQ(haptics.Count(HapticKind::Success), 2);
    EXPECT_EQ(manager->RunningCount(), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(target->LocalScale(), Vector3(1.5f));

    handler->AddModifier(Modifier("unique", 0, 0, 1, true), "Amount", "Coin");
    StepSeconds(0.5);
    // A unique modifier that the handler already holds is refused with false. The pause before it
    // matters: were the juice still running, the missing pulse would prove nothing.
    EXPECT_FALSE(handler->AddModifier(Modifier("unique", 0, 0, 1, true), "Amount", "Coin"));
    EXPECT_EQ(haptics.Count(HapticKind::Success), 3) << "a refused modifier plays nothing";
}

TEST_F(JuiceOnModifierTest, TheLevelStartRemovesTheFeedbackAndStopsItsJuice) {
    handler->AddModifier(Modifier("coins+1", 0, 0, 1, false), "Amount", "Coin");
    // Three frames keep the juice in the middle of its run, so the level start has something to
    // stop.
    Step(3);
    EXPECT_TRUE(feedback->_juice.IsRunning);
    // A Ref turns false once its object is destroyed, while the plain pointer in the fixture keeps
    // its old value and cannot tell.
    Ref<JuiceOnModifier> alive = feedback;

    LevelBehaviour::TriggerLevelStarted();
    Step();
    EXPECT_FALSE(alive) << "the component is gone";
    EXPECT_EQ(GameObject::Find("Feedback") != nullptr, true) << "its object stays";
    EXPECT_FALSE(Registered(feedback));
    EXPECT_EQ(manager->RunningCount(), 0u) << "its juice does not outlive it";
    EXPECT_EQ(target->LocalScale(), Vector3(1.5f)) << "the juice ended at its end pose";

    // The handler outlives the feedback, so adding a modifier now would reach it if it were still
    // subscribed. The level event likewise checks that the list of level behaviours no longer
    // leads to it.
    handler->AddModifier(Modifier("coins+2", 0, 0, 1, false), "Amount", "Coin");
    LevelBehaviour::TriggerLevelInitialized();
    Step();
    EXPECT_EQ(haptics.Count(HapticKind::Success), 1) << "no later modifier plays it";
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

} // namespace
} // namespace Tallowmere::Testing
