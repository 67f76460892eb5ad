/*
 * Drives the UI event system with simulated fingers and mouse buttons, and checks which objects
 * hear of it, in what order, and when a button counts a click. Input is queued first and takes
 * effect in the next Step, so a press, a move and a release are usually given a frame each. Probes
 * on the objects write what they receive into one list held by the fixture, which shows the order
 * across objects, while a counter on the button records its clicks. Later tests cover shared click
 * events, tints, throwing listeners and a button that hides itself.
 */
#include "UITestFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UISystem.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace Tallowmere::Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Tallowmere::Testing {
namespace {

// Records every pointer event it receives as "Name:Event" in a shared list.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler {
public:
    // Not owned. While it is null only the two fields below are updated.
    std::vector<std::string>* log = nullptr;
    bool lastPrimary = false;
    int lastPointerId = 0;

    // Copies the values it needs instead of keeping a reference to the event data, so tests can
    // read them after the event is over.
    void Record(const char* what, const PointerEventData& data) {
        lastPrimary = data.IsPrimary();
        lastPointerId = data.pointerId;
        if (log) log->push_back(Name() + ":" + what);
    }
    void OnPointerDown(PointerEventData& d) override { Record("down", d); }
    void OnPointerUp(PointerEventData& d) override { Record("up", d); }
    void OnPointerClick(PointerEventData& d) override { Record("click", d); }
    void OnPointerEnter(PointerEventData& d) override { Record("enter", d); }
    void OnPointerExit(PointerEventData& d) override { Record("exit", d); }
};

// Kept apart from Probe because an object with these handlers takes part in dragging, which would
// change how a press on it ends.
class DragProbe : public Probe, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Vector2 lastDelta{0.0f};
    void OnBeginDrag(PointerEventData& d) override { Record("begin", d); }
    void OnDrag(PointerEventData& d) override {
        // Overwritten by each drag event, so a test reads the movement of the latest frame.
        lastDelta = d.delta;
        Record("drag", d);
    }
    void OnEndDrag(PointerEventData& d) override { Record("end", d); }
};

class EventSystemTest : public UIFixture {
protected:
    // The listener is added before any input, so clicks counts from zero in each test. The centre
    // is taken after the step and stored; a test that moves the button has to ask for it again.
    EventSystemTest() {
        canvas = MakeCanvas();
        button = UIFactory::CreateButton("Play", canvas->transform(), "Play", Vector2(400, 200));
        button->OnClick().AddListener([this] { ++clicks; });
        Step(); // the event system starts
        centre = ScreenCenter(button);
    }

    template <class P = Probe>
    P* AddProbe(GameObject* object) {
        // The list is connected right after the component is added, before a frame can deliver
        // events to it.
        auto* probe = object->AddComponent<P>();
        probe->log = &calls;
        return probe;
    }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    Vector2 centre{0.0f};
    // A spot near the screen's corner, away from the button, for presses that should hit nothing.
    Vector2 empty{20, 20};
    int clicks = 0;
    std::vector<std::string> calls;
};

// A click needs both the press and the release on the same button; the test breaks each half in
// turn.
TEST_F(EventSystemTest, ATapClicksOnceAndAPressThatEndsElsewhereDoesNot) {
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    Step(5);
    EXPECT_EQ(clicks, 1) << "one tap, one click";

    FingerDown(centre);
    // A step after each input lets the event system see press, move and release in separate
    // frames.
    Step();
    FingerMove(empty);
    Step();
    FingerUp(empty);
    Step();
    EXPECT_EQ(clicks, 1);

    // Starting elsewhere and ending on the button is no click either.
    FingerDown(empty);
    Step();
    FingerMove(centre);
    Step();
    FingerUp(centre);
    Step();
    EXPECT_EQ(clicks, 1);

    // The mouse clicks once too, although its button also stands in for a finger.
    MouseMove(centre);
    MouseButton(0, true);
    Step();
    MouseButton(0, false);
    Step();
    // One tap and one mouse click. A value of 3 would mean the mouse had been handled a second
    // time as a finger.
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, DownBubblesUpToAHandlerAndUpGoesToWhoeverGotDown) {
    Probe* probe = AddProbe(button->gameObject());
    // Covers the middle of the button, so a press at the centre hits the icon first.
    UIImage* icon = Box("Icon", button->transform(), Vector2(0), Vector2(100, 100));
    (void)icon;
    Step();

    // The icon is the topmost target but handles nothing: its parent gets the events.
    FingerDown(centre);
    Step();
    EXPECT_THAT(calls, ElementsAre("Play:enter", "Play:down"));
    calls.clear();
    FingerMove(empty);
    Step();
    FingerUp(empty);
    Step();
    // The exit comes in the frame of the move and the up in the frame of the release. The up still
    // reaches the button because it got the down, although the finger is elsewhere by then.
    EXPECT_THAT(calls, ElementsAre("Play:exit", "Play:up"));
    EXPECT_TRUE(probe->lastPrimary);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, CancelledTouchEndsLikeUpWithoutAClick) {
    AddProbe(button->gameObject());
    FingerDown(centre);
    Step();
    calls.clear();
    // Has to name the finger pressed above, or that press would simply go on.
    input().PushFingerCancel(1);
    Step();
    // The finger is still over the button, yet no click follows the up, which is what sets a
    // cancel apart from a release.
    EXPECT_THAT(calls, ElementsAre("Play:up", "Play:exit"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentState(), SelectionState::Selected) << "pressed, then let go";
}

TEST_F(EventSystemTest, LosingFocusWithTheMouseButtonHeldIsNoClick) {
    MouseMove(centre);
    MouseButton(0, true);
    Step();
    input().ReleaseAll(); // what the shell does when the window loses focus
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(clicks, 0);
    // The pointer is still over the button, so an ordinary release would have clicked; here the
    // press is dropped instead.
    EXPECT_FALSE(button->IsPointerDown());
}

TEST_F(EventSystemTest, DragBeginsBeyondTheThresholdAndEndsOnRelease) {
    // Placed well below the button so that the two do not overlap and the press reaches only the
    // handle.
    UIImage* handle = Box("Handle", canvas->transform(), Vector2(0, -600), Vector2(200, 200));
    DragProbe* probe = AddProbe<DragProbe>(handle->gameObject());
    Step();
    Vector2 start = ScreenCenter(handle);
    events->dragThreshold = 10;

    FingerDown(start);
    Step();
    // Six of the ten allowed, so this is still a press and not a drag.
    FingerMove(start + Vector2(6, 0));
    Step();
    EXPECT_THAT(calls, ElementsAre("Handle:enter", "Handle:down")) << "still within the threshold";
    calls.clear();
    FingerMove(start + Vector2(12, 0));
    Step();
    EXPECT_THAT(calls, ElementsAre("Handle:begin", "Handle:drag"));
    // The threshold is compared with the whole way from the press, 12, since neither move alone
    // exceeds 10. The reported delta covers the last frame only: 12 - 6 = 6.
    EXPECT_EQ(probe->lastDelta, Vector2(6, 0));
    calls.clear();
    FingerMove(start + Vector2(40, 0));
    Step();
    FingerUp(start + Vector2(40, 0));
    Step();
    // Released over the element that got down: a click, as for any press that ends on it.
    EXPECT_THAT(calls, ElementsAre("Handle:drag", "Handle:up", "Handle:click", "Handle:end", "Handle:exit"));
}

TEST_F(EventSystemTest, DraggingOwnedByAParentTakesThePressOverFromTheButton) {
    RectTransform* list = UIFactory::CreateElement("List", canvas->transform(), Vector2(1080, 1920));
    AddProbe<DragProbe>(list->gameObject());
    // Makes the list an ancestor of the button, so a drag that starts on the button can find the
    // list's handlers further up.
    button->transform()->SetParent(list->transform());
    Step();
    FingerDown(centre);
    Step();
    FingerMove(centre + Vector2(0, 30));
    Step();
    FingerUp(centre + Vector2(0, 30));
    Step();
    // The list gets no down or up: the button took the press, and the drag then took it away. The
    // finger is still over the button when it lifts, so without that this would have been a click.
    EXPECT_THAT(calls, ElementsAre("List:enter", "List:begin", "List:drag", "List:end", "List:exit"));
    EXPECT_EQ(clicks, 0) << "the scroll took the press";
    EXPECT_FALSE(button->IsPointerDown());
}

TEST_F(EventSystemTest, MouseHoverEntersAndExitsAndTheSecondaryButtonDoesNotClick) {
    Probe* probe = AddProbe(button->gameObject());
    MouseMove(centre);
    Step();
    EXPECT_THAT(calls, ElementsAre("Play:enter"));
    // The button's own state follows the hover alongside the probe, without any press.
    EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted);
    calls.clear();

    MouseButton(1, true);
    Step();
    MouseButton(1, false);
    Step();
    EXPECT_THAT(calls, ElementsAre("Play:down", "Play:up", "Play:click"));
    // The probe hears the right button's click in full; it is the button component that ignores
    // pointers that are not primary.
    EXPECT_FALSE(probe->lastPrimary);
    EXPECT_EQ(probe->lastPointerId, PointerEventData::kMouseRightId);
    EXPECT_EQ(clicks, 0) << "buttons answer the primary pointer only";
    calls.clear();

    MouseMove(empty);
    Step();
    EXPECT_THAT(calls, ElementsAre("Play:exit"));
    EXPECT_EQ(button->CurrentState(), SelectionState::Normal);
}

TEST_F(EventSystemTest, PointerOverUIForTheMouseAndForAFinger) {
    MouseMove(centre);
    Step();
    // Without an argument the question is about the mouse; with a finger id it is about that
    // finger.
    EXPECT_TRUE(events->IsPointerOverUI());
    MouseMove(empty);
    Step();
    EXPECT_FALSE(events->IsPointerOverUI());

    FingerDown(centre, 7);
    FingerDown(empty, 8);
    Step();
    // The ids are read back from the input instead of assuming they equal the 7 and 8 pushed
    // above. The reference is used again after the next step, when the lifted finger is still
    // listed.
    const auto& touches = Input::Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_TRUE(events->IsPointerOverUI(touches[0].fingerId));
    EXPECT_FALSE(events->IsPointerOverUI(touches[1].fingerId));
    EXPECT_FALSE(events->IsPointerOverUI(42)) << "no such finger";
    // Still answered in the frame the finger goes up (the release happened over the button).
    FingerUp(centre, 7);
    Step();
    EXPECT_TRUE(events->IsPointerOverUI(touches[0].fingerId));
    EXPECT_EQ(EventSystem::Current(), events);

    // A group that lets rays through makes the button invisible to the test.
    button->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MouseMove(centre);
    Step();
    // The button is still drawn at this spot; only the ray test passes through it.
    EXPECT_FALSE(events->IsPointerOverUI());
}

TEST_F(EventSystemTest, ButtonsShareAClickEventAndCodeCanReplaceIt) {
    Button* other = UIFactory::CreateButton("Other", canvas->transform(), "Other", Vector2(400, 200));
    // Both buttons start in the same place, so the second is moved away to let each tap hit one of
    // them.
    other->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, -500));
    Step();
    // Copies of a click event refer to the same listeners, which is why setting it on two buttons
    // lets one listener hear both.
    ClickEvent shared;
    int sharedClicks = 0;
    shared.AddListener([&] { ++sharedClicks; });
    button->SetOnClick(shared);
    other->SetOnClick(shared);
    EXPECT_TRUE(button->OnClick().SharesWith(other->OnClick()));
    Tap(centre);
    Tap(ScreenCenter(other));
    EXPECT_EQ(sharedClicks, 2) << "one listener hears both buttons";
    EXPECT_EQ(clicks, 0) << "the button's own earlier listener went with its old event";

    // Gives this button a new, empty event. It leaves the shared one and its listener in place for
    // the first button.
    other->SetOnClick(ClickEvent());
    Tap(ScreenCenter(other));
    EXPECT_EQ(sharedClicks, 2);
    EXPECT_EQ(other->OnClick().ListenerCount(), 0);
    EXPECT_EQ(other->OnClick().CallCount(), 0);
}

TEST_F(EventSystemTest, NotInteractableButtonsAreTintedDisabledAndDoNotClick) {
    // Without a fade the tint jumps to its target, so it can be compared exactly after a tap.
    button->colors.fadeDuration = 0;
    UIImage* image = button->GetComponent<UIImage>();
    button->SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
    EXPECT_EQ(image->Tint(), button->colors.disabledColor);

    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The button's own flag is on again here, so only the group above it can be what stops the
    // click.
    group->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0) << "a group above that is not interactable";
    EXPECT_EQ(image->Tint(), button->colors.disabledColor) << "the layout pass applies the group's state";

    group->interactable = true;
    // Pressed without letting go, since the pressed colour shows only while the finger is down.
    FingerDown(centre);
    Step();
    EXPECT_EQ(image->Tint(), button->colors.pressedColor);
    FingerUp(centre);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), SelectionState::Selected);
    // Pressing empty screen takes the selection away.
    Tap(empty);
    EXPECT_EQ(image->Tint(), button->colors.normalColor);
}

TEST_F(EventSystemTest, TintFadesOverUnscaledTimeAlsoWhileTimeStandsStill) {
    button->colors.fadeDuration = 0.1f;
    // Stops scaled time, so a fade that used it would stay at the start colour for ever.
    Time::SetTimeScale(0.0f);
    UIImage* image = button->GetComponent<UIImage>();
    FingerDown(centre);
    Step(); // pressed: the fade starts now
    Step();
    Color halfway = image->Tint();
    // Strictly between the start at 1.0 and the pressed colour: the fade has begun but is not
    // finished. The second step is needed because the first one only starts it.
    EXPECT_GT(halfway.r, button->colors.pressedColor.r);
    EXPECT_LT(halfway.r, 1.0f);
    // Enough further frames to outlast the fade, after which the tint must equal the target
    // exactly.
    Step(10);
    EXPECT_EQ(image->Tint(), button->colors.pressedColor);
}

TEST_F(EventSystemTest, AThrowingClickListenerIsLoggedAndRoutingGoesOn) {
    // Added after the fixture's counter, so the click is counted before this one throws.
    button->OnClick().AddListener([] { throw std::runtime_error("listener failed"); });
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "listener failed"));
    Tap(centre);
    // The second tap shows that the exception left no press behind that would block later clicks.
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AClickThatHidesItsPanelLeavesNothingPressedOrHovered) {
    // Deactivates the button while its own click is still being delivered, so the up and exit
    // handling has to cope with a target that is no longer active.
    button->OnClick().AddListener([this] { button->gameObject()->SetActive(false); });
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    button->gameObject()->SetActive(true);
    Step();
    // Neither Selected nor Highlighted, as a tap would otherwise leave it: hiding clears the
    // state, and showing the button again starts from Normal.
    EXPECT_EQ(button->CurrentState(), SelectionState::Normal);
    Tap(centre);
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace Tallowmere::Testing
