/*
 * Pushes finger events into a headless world and checks what the input manager raises and stores,
 * one frame at a time. A test queues a finger event, Frame() steps the world once, and the
 * recorder hands back the events raised in that step. Positions are then read from the manager, or
 * from what the recorder captured while the set event was being raised. The manager has to exist
 * before the recorder subscribes, because subscribing goes through the static InputManager::I.
 */
#include "framework/Core/InputManager.h"

#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Core::InputManager;
using Tallowmere::Testing::WorldFixture;

namespace {

// Subscribes to the three events and records what the manager reports when each is raised.
class TouchRecorder final : public Component {
public:
    std::vector<std::string> events;
    // Both vectors start at a value that no test expects, so a set event that was not raised
    // cannot pass for a real offset or direction.
    Vector2 lastOffset{-99.0f};
    Vector2 lastDirection{-99.0f};

    void Subscribe() {
        InputManager::I->OnTouchDown.Add(this, &TouchRecorder::Down);
        InputManager::I->OnTouchSet.Add(this, &TouchRecorder::Set);
        InputManager::I->OnTouchUp.Add(this, &TouchRecorder::Up);
    }
    void Down() { events.push_back("down"); }
    // Reads the offset and direction inside the callback, which shows that the manager has already
    // updated its positions when it raises set.
    void Set() {
        events.push_back("set");
        lastOffset = InputManager::I->TouchOffset();
        lastDirection = InputManager::I->TouchDirection();
    }
    void Up() { events.push_back("up"); }
};

class InputManagerTest : public WorldFixture {
protected:
    InputManagerTest() {
        manager = Create("InputManager")->AddComponent<InputManager>();
        recorder = Create("Player")->AddComponent<TouchRecorder>();
        recorder->Subscribe();
    }
    Input& input() { return world->GetInput(); }
    // Runs one frame and returns the events it raised.
    std::vector<std::string> Frame() {
        // Cleared before the step, so the returned list belongs to this frame alone and an empty
        // list means that the frame raised nothing.
        recorder->events.clear();
        Step();
        return recorder->events;
    }
    using Events = std::vector<std::string>;

    InputManager* manager = nullptr;
    TouchRecorder* recorder = nullptr;
};

TEST_F(InputManagerTest, GestureRaisesDownThenSetEachHeldFrameThenUp) {
    EXPECT_TRUE(manager->CanGetInput);
    input().PushFingerDown(1, Vector2(100, 200));
    EXPECT_EQ(Frame(), Events{"down"}) << "no set in the frame the finger went down";
    EXPECT_EQ(manager->StartingPos, Vector2(100, 200));
    EXPECT_EQ(manager->CurrentTouchPos, Vector2(100, 200));
    EXPECT_TRUE(manager->IsAnyFingerTouching());

    input().PushFingerMove(1, Vector2(130, 240));
    EXPECT_EQ(Frame(), Events{"set"});
    EXPECT_EQ(manager->CurrentTouchPos, Vector2(130, 240));
    // The offset is current minus start: (130 - 100, 240 - 200) = (30, 40). Its length is 50,
    // which gives the direction (30 / 50, 40 / 50) = (0.6, 0.8).
    EXPECT_EQ(recorder->lastOffset, Vector2(30, 40));
    EXPECT_FLOAT_EQ(recorder->lastDirection.x, 0.6f);
    EXPECT_FLOAT_EQ(recorder->lastDirection.y, 0.8f);

    // Lifted far from the last held position on purpose: if the up frame updated the positions,
    // the offset below would be (400, 300).
    input().PushFingerUp(1, Vector2(500, 500));
    EXPECT_EQ(Frame(), Events{"up"});
    EXPECT_EQ(manager->CurrentTouchPos, Vector2(130, 240)) << "positions keep the last held frame";
    EXPECT_EQ(manager->TouchOffset(), Vector2(30, 40));

    EXPECT_EQ(Frame(), Events{});
    EXPECT_FALSE(manager->IsAnyFingerTouching());
}

TEST_F(InputManagerTest, DownAndUpInConsecutiveFramesRaiseNoSet) {
    input().PushFingerDown(1, Vector2(10, 10));
    EXPECT_EQ(Frame(), Events{"down"});
    input().PushFingerUp(1, Vector2(10, 10));
    EXPECT_EQ(Frame(), Events{"up"});
}

TEST_F(InputManagerTest, CancelledTouchEndsTheGestureWithUp) {
    input().PushFingerDown(1, Vector2(10, 10));
    Frame();
    input().PushFingerMove(1, Vector2(20, 10));
    Frame();
    // A cancel carries no position and still closes the gesture. The touch stays readable in the
    // up frame, where its cancelled flag tells it from a normal lift.
    input().PushFingerCancel(1);
    EXPECT_EQ(Frame(), Events{"up"});
    ASSERT_TRUE(manager->FingerTouch().has_value());
    EXPECT_TRUE(manager->FingerTouch()->cancelled);
}

TEST_F(InputManagerTest, GestureThatWentDownWhileInputWasOffOnlyRaisesSet) {
    // A complete first gesture leaves (10, 10) in StartingPos, the value that the second gesture
    // is measured from below.
    input().PushFingerDown(1, Vector2(10, 10));
    Frame();
    input().PushFingerUp(1, Vector2(10, 10));
    Frame();
    // One frame beyond the up, after which no finger counts as touching.
    Frame();
    ASSERT_FALSE(manager->IsAnyFingerTouching());

    manager->InputPermission(false);
    input().PushFingerDown(2, Vector2(50, 50));
    EXPECT_EQ(Frame(), Events{});
    EXPECT_FALSE(manager->IsAnyFingerTouching()) << "not updated while input is off";

    manager->InputPermission(true);
    input().PushFingerMove(2, Vector2(60, 50));
    // The finger went down in a frame with input off, so its down is not made up for later and
    // StartingPos is not renewed. The offset is therefore (60 - 10, 50 - 10) = (50, 40) and not
    // the (10, 0) this finger has moved.
    EXPECT_EQ(Frame(), Events{"set"});
    EXPECT_EQ(manager->StartingPos, Vector2(10, 10)) << "the last gesture that did go down";
    EXPECT_EQ(recorder->lastOffset, Vector2(50, 40));
}

TEST_F(InputManagerTest, SwitchingInputOffMidGestureMeansNoUp) {
    input().PushFingerDown(1, Vector2(10, 10));
    Frame();
    manager->CanGetInput = false;
    // The lift falls in a frame with input off. The up is lost, not postponed: switching input
    // back on raises nothing in the next frame.
    input().PushFingerUp(1, Vector2(10, 10));
    EXPECT_EQ(Frame(), Events{});
    manager->CanGetInput = true;
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(InputManagerTest, OnlyTheFirstFingerIsFollowedAndTheNextTakesOverWithoutDown) {
    input().PushFingerDown(1, Vector2(10, 10));
    Frame();
    input().PushFingerDown(2, Vector2(300, 300));
    EXPECT_EQ(Frame(), Events{"set"}) << "the second finger going down is ignored";
    EXPECT_EQ(manager->CurrentTouchPos, Vector2(10, 10));

    input().PushFingerUp(1, Vector2(10, 10));
    EXPECT_EQ(Frame(), Events{"up"});
    // The handover takes one frame: the up of the first finger comes alone, and the second finger
    // is picked up in the frame after. StartingPos still belongs to the first finger, so the
    // offset is 300 - 10 = 290 on both axes.
    EXPECT_EQ(Frame(), Events{"set"}) << "the remaining finger is followed without a new down";
    EXPECT_EQ(manager->CurrentTouchPos, Vector2(300, 300));
    EXPECT_EQ(recorder->lastOffset, Vector2(290, 290));
}

TEST_F(InputManagerTest, DirectionIsZeroForAnOffsetOfAtMostOneHundredThousandth) {
    struct Case {
        Vector2 to;
        Vector2 offset;
        Vector2 direction;
    };
    const Case cases[] = {
        {Vector2(0, 0), Vector2(0, 0), Vector2(0, 0)},                 // held without moving
        {Vector2(0.000005f, 0), Vector2(0.000005f, 0), Vector2(0, 0)}, // below the threshold
        {Vector2(0, -0.00002f), Vector2(0, -0.00002f), Vector2(0, -1)},
    };
    for (const Case& c : cases) {
        input().PushFingerDown(1, Vector2(0, 0));
        Frame();
        input().PushFingerMove(1, c.to);
        Frame();
        EXPECT_EQ(manager->TouchOffset(), c.offset);
        EXPECT_EQ(manager->TouchDirection(), c.direction);
        input().PushFingerUp(1, c.to);
        Frame();
        // The second frame lets the lifted touch disappear, so the next case begins with a new
        // down of the same finger.
        Frame();
    }
}

TEST_F(InputManagerTest, RemovingBySubscriberAndMethodStopsTheCalls) {
    // Takes away one of the recorder's three subscriptions. The manager still follows the gesture,
    // as the set event in the next frame shows.
    manager->OnTouchDown.Remove(recorder, &TouchRecorder::Down);
    input().PushFingerDown(1, Vector2(10, 10));
    EXPECT_EQ(Frame(), Events{});
    input().PushFingerMove(1, Vector2(12, 10));
    EXPECT_EQ(Frame(), Events{"set"});
}

} // namespace
