/*
 * Tests how raw finger, mouse and key events become the state that is read frame by frame. Each
 * test pushes events into the world's Input, calls Step, and reads the result through Input's
 * static functions. Touches are listed oldest first and carry small finger ids in place of the raw
 * ids that were pushed.
 */
#include "tests/support/WorldFixture.h"

using namespace Tallowmere::Engine;
using Tallowmere::Testing::WorldFixture;

namespace {

using InputTest = WorldFixture;

// Takes a position in the current touch list, not a finger id.
TouchPhase PhaseOf(int index) {
    return Input::GetTouch(index).phase;
}

TEST_F(InputTest, TouchPhasesFrameByFrame) {
    Input& input = world->GetInput();
    input.PushFingerDown(77, Vector2(10, 20));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Down);
    // The raw id 77 is reported as finger 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    input.PushFingerMove(77, Vector2(15, 25));
    Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Held);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 25));
    // Nothing is pushed for this frame; a resting finger must stay listed as Held.
    Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Held);
    input.PushFingerUp(77, Vector2(16, 25));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1) << "a released finger is listed in its frame";
    EXPECT_EQ(PhaseOf(0), TouchPhase::Up);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, DownAndUpInOneFrameAreReportedOverTwoFrames) {
    Input& input = world->GetInput();
    input.PushFingerDown(1, Vector2(5, 5));
    input.PushFingerUp(1, Vector2(5, 5));
    // Both events are already waiting. Down is reported first and Up is kept for the next frame,
    // so code that polls once per frame doesn't miss a quick tap.
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Down);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Up);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, CancelledTouchReportsWentUpAndOldestFingerComesFirst) {
    Input& input = world->GetInput();
    input.PushFingerDown(100, Vector2(1, 1));
    Step();
    input.PushFingerDown(200, Vector2(2, 2));
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
    // The raw id 200 becomes 1, because finger 0 is still down.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_FALSE(Input::GetTouch(0).fromMouse);
    // A cancelled touch ends in the same Up phase as a lifted one; only the cancelled flag tells
    // them apart.
    input.PushFingerCancel(100);
    Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Up);
    EXPECT_TRUE(Input::GetTouch(0).cancelled);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The second finger has moved from index 1 to index 0, so an index can't be used to follow a
    // finger across frames.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(2, 2));
    EXPECT_EQ(PhaseOf(0), TouchPhase::Held);
}

TEST_F(InputTest, PrimaryMouseButtonStandsInForOneFinger) {
    Input& input = world->GetInput();
    // The button event carries no position, so the touch takes the one from the last mouse move.
    input.PushMouseMove(Vector2(30, 40));
    input.PushMouseButton(0, true);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 40));
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A mouse button counts as a key here.
    EXPECT_TRUE(Input::AnyKeyDown());
    input.PushMouseMove(Vector2(35, 45));
    Step();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(35, 45));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    input.PushMouseButton(0, false);
    Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Up);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, KeysDownHeldAndUp) {
    Input& input = world->GetInput();
    input.PushKeyDown(Key::LeftControl);
    input.PushKeyDown(Key::F1);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKey(Key::LeftControl));
    Step();
    // F1 was not released: the down flag lasts one frame, while GetKey stays true until the key
    // goes up. AnyKeyDown likewise ignores keys that are merely held.
    EXPECT_FALSE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKey(Key::F1));
    EXPECT_FALSE(Input::AnyKeyDown());
    input.PushKeyUp(Key::F1);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::F1));
    // In the release frame GetKeyUp is true and GetKey is already false.
    EXPECT_FALSE(Input::GetKey(Key::F1));
    // A tap within one frame: down now, up next frame.
    input.PushKeyDown(Key::KeypadPlus);
    input.PushKeyUp(Key::KeypadPlus);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::KeypadPlus));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::KeypadPlus));
    EXPECT_EQ(KeyFromName("KeypadMinus"), Key::KeypadMinus);
    EXPECT_EQ(KeyName(Key::F12), "F12");
    // An unknown name gives Key::None instead of an error.
    EXPECT_EQ(KeyFromName("nope"), Key::None);
}

} // namespace
