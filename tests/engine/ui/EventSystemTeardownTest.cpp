// Pointer routing survives handlers that switch off, destroy or switch back on the event system, its
// canvas or the pressed element while a press is being routed, with touch and with the mouse. As in the
// main scene, the event system's object is the parent of the canvas.

#include "UITestFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

// Handles every pointer event, writes each down, and runs its action once on the chosen one.
class Saboteur : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string>* calls = nullptr;
    std::string trigger;
    std::function<void()> action;

    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
    void OnPointerClick(PointerEventData&) override { Record("click"); }
    void OnPointerEnter(PointerEventData&) override { Record("enter"); }
    void OnPointerExit(PointerEventData&) override { Record("exit"); }
    void OnBeginDrag(PointerEventData&) override { Record("begin"); }
    void OnDrag(PointerEventData&) override { Record("drag"); }
    void OnEndDrag(PointerEventData&) override { Record("end"); }

private:
    void Record(const char* what) {
        calls->push_back(what);
        if (what == trigger && action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

class EventSystemTeardownTest : public UIFixture {
protected:
    // The event system, its canvas as a child, and the saboteur on an element of the canvas.
    void Build() {
        events = UIFactory::CreateEventSystem();
        canvas = UIFactory::CreateCanvas();
        canvas->transform()->SetParent(events->transform(), false);
        UIImage* element = Box("Target", canvas->transform(), Vector2(0), Vector2(200, 100));
        saboteur = element->gameObject()->AddComponent<Saboteur>();
        saboteur->calls = &calls;
        Step();
        centre = ScreenCenter(element);
    }

    void Press(bool mouse, Vector2 p) {
        if (mouse) {
            MouseMove(p);
            MouseButton(0, true);
        } else {
            FingerDown(p);
        }
    }
    void Move(bool mouse, Vector2 p) { mouse ? MouseMove(p) : FingerMove(p); }
    void Release(bool mouse, Vector2 p) {
        if (mouse) {
            MouseMove(p);
            MouseButton(0, false);
        } else {
            FingerUp(p);
        }
    }
    // Down, a drag off the element and back, up: every event of a press.
    void PressDragAndRelease(bool mouse) {
        Press(mouse, centre);
        Step();
        Move(mouse, centre + Vector2(300, 0));
        Step();
        Move(mouse, centre);
        Step();
        Release(mouse, centre);
        Step(2);
    }

    int CountOf(const char* what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }

    Canvas* canvas = nullptr;
    Saboteur* saboteur = nullptr;
    Vector2 centre{0.0f};
    std::vector<std::string> calls;
};

TEST_F(EventSystemTeardownTest, RoutingSurvivesAnyHandlerTearingTheEventSystemDown) {
    // The probe: a handler that switched off the event system's object freed the pointer being routed
    // (a crash with the mouse, a write to freed memory with touch).
    struct Scene {
        EventSystem* events;
        GameObject* canvas;
        GameObject* element;
    };
    struct Action {
        const char* name;
        std::function<void(const Scene&)> run;
    };
    const Action actions[] = {
        {"switch the event system's object off",
         [](const Scene& s) { s.events->gameObject()->SetActive(false); }},
        {"switch it off and on again",
         [](const Scene& s) {
             s.events->gameObject()->SetActive(false);
             s.events->gameObject()->SetActive(true);
         }},
        {"disable the event system", [](const Scene& s) { s.events->SetEnabled(false); }},
        {"destroy the event system's object at once",
         [](const Scene& s) { Object::DestroyImmediate(s.events->gameObject()); }},
        {"destroy the event system's object",
         [](const Scene& s) { Object::Destroy(s.events->gameObject()); }},
        {"destroy the canvas at once", [](const Scene& s) { Object::DestroyImmediate(s.canvas); }},
        {"destroy the pressed element at once", [](const Scene& s) { Object::DestroyImmediate(s.element); }},
    };
    const char* triggers[] = {"enter", "down", "begin", "drag", "exit", "up", "click", "end"};
    for (bool mouse : {false, true}) {
        for (const Action& action : actions) {
            for (const char* trigger : triggers) {
                SCOPED_TRACE(std::string(mouse ? "mouse, " : "touch, ") + action.name + " on " + trigger);
                world->UnloadScene();
                calls.clear();
                Build();
                Ref<EventSystem> system = events;
                Ref<Saboteur> target = saboteur;
                saboteur->trigger = trigger;
                Scene scene{events, canvas->gameObject(), saboteur->gameObject()};
                saboteur->action = [scene, &action] { action.run(scene); };
                PressDragAndRelease(mouse);
                EXPECT_GE(CountOf(trigger), 1) << "the action ran";
                // An element switched off or destroyed resets itself; one still on hears every end.
                if (target && target->IsActiveAndEnabled()) {
                    EXPECT_EQ(CountOf("down"), CountOf("up")) << "a press that went down also went up";
                    EXPECT_EQ(CountOf("begin"), CountOf("end"));
                }
                EXPECT_LE(CountOf("click"), 1);

                // Once the event system is back on, a fresh press on what is left routes as usual.
                if (!system || !target) continue;
                system->gameObject()->SetActive(true);
                system->SetEnabled(true);
                Step();
                calls.clear();
                Press(mouse, centre);
                Step();
                Release(mouse, centre);
                Step();
                EXPECT_EQ(CountOf("down"), 1);
                EXPECT_EQ(CountOf("up"), 1);
                EXPECT_EQ(CountOf("click"), 1);
            }
        }
    }
}

} // namespace
} // namespace Tallowmere::Testing
