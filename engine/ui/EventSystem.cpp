#include "engine/ui/EventSystem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace Tallowmere::Engine {

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Field("dragThreshold", &EventSystem::dragThreshold);
    t.Field("processTouches", &EventSystem::processTouches);
    t.Field("processMouse", &EventSystem::processMouse);
}

namespace {

// Longest gap in seconds between two presses on the same object that still count as consecutive
// clicks.
constexpr float kDoubleClickTime = 0.3f;

// Holds the systems in the order they were enabled, which is the order Current() searches; one
// that is disabled and enabled again goes to the back.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// Finds the nearest object that is an ancestor of both, where an object counts as its own
// ancestor: for a button and its label the answer is the button. Null means separate trees or a
// null argument.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = a->transform(); x; x = x->Parent()) {
        for (Transform* y = b->transform(); y; y = y->Parent()) {
            if (x == y) return x->gameObject();
        }
    }
    return nullptr;
}

} // namespace

EventSystem* EventSystem::Current() {
    auto& systems = Systems();
    // Dead references go first, because the loop below dereferences each entry.
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
    for (const auto& s : systems)
        if (s->IsActiveAndEnabled()) return s.Get();
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    for (const auto& s : systems)
        if (s.Get() == this) return;
    systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    // Switched off by a handler of the routing under way: the routing stops at the next step and ends the
    // pointers once it has unwound, so that the pointer it holds stays whole.
    if (m_routing) {
        m_interrupted = true;
        return;
    }
    EndPointers();
}

void EventSystem::EndPointers() {
    // Pointers in flight end without a click, so nothing stays pressed or hovered. They leave the list
    // first: the handlers of their ends may switch this system off and on again.
    std::vector<std::unique_ptr<PointerEventData>> ending;
    ending.swap(m_pointers);
    while (!ending.empty()) {
        PointerEventData& data = *ending.back();
        data.pointerCurrentRaycast = RaycastResult{};
        ProcessPress(data, false, true, true);
        HandleEnterExit(data, nullptr);
        ending.pop_back();
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    World* world = gameObject() ? gameObject()->GetWorld() : nullptr;
    if (!world) return;
    world->GetOrAddModule<UISystem>()->Raycast(screenPoint, nullptr, results);
}

bool EventSystem::IsPointerOverUI() const {
    // m_hits is a scratch buffer shared by the hit queries and the routing, so its contents last
    // only until the next query; anything worth keeping must be copied out.
    m_hits.clear();
    RaycastAll(Input::MousePosition(), m_hits);
    return !m_hits.empty();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    // The three mouse pointers share one position, so one answer serves them all.
    if (pointerId == PointerEventData::kMouseLeftId || pointerId == PointerEventData::kMouseRightId ||
        pointerId == PointerEventData::kMouseMiddleId)
        return IsPointerOverUI();
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId != pointerId) continue;
        if (touch.fromMouse) return IsPointerOverUI();
        m_hits.clear();
        RaycastAll(touch.position, m_hits);
        return !m_hits.empty();
    }
    return false;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = m_selected.Get();
    if (previous == object) return;
    // Stored before the callbacks, so CurrentSelected() already gives the new object inside them
    // and selecting it again there returns at once.
    m_selected = object;
    if (previous) {
        for (Selectable* s : previous->GetComponents<Selectable>())
            s->OnDeselect();
    }
    if (object) {
        for (Selectable* s : object->GetComponents<Selectable>())
            s->OnSelect();
    }
}

const PointerEventData* EventSystem::FindPointer(int pointerId) const {
    for (const auto& p : m_pointers)
        if (p->pointerId == pointerId) return p.get();
    return nullptr;
}

PointerEventData& EventSystem::GetPointer(int pointerId, bool& created) {
    for (auto& p : m_pointers) {
        if (p->pointerId == pointerId) {
            created = false;
            return *p;
        }
    }
    created = true;
    // Each pointer has its own allocation, so growing m_pointers does not move data that a caller
    // holds by reference, as ProcessMouse does with `left` while it adds the other buttons.
    auto data = std::make_unique<PointerEventData>();
    data->pointerId = pointerId;
    m_pointers.push_back(std::move(data));
    return *m_pointers.back();
}

void EventSystem::RemovePointer(int pointerId) {
    std::erase_if(m_pointers, [pointerId](const auto& p) { return p->pointerId == pointerId; });
}

void EventSystem::Update() {
    if (Current() != this) return;
    {
        struct Routing {
            EventSystem& system;
            explicit Routing(EventSystem& s) : system(s) {
                system.m_routing = true;
                system.m_interrupted = false;
            }
            ~Routing() { system.m_routing = false; }
        } routing(*this);
        if (processTouches) ProcessTouches();
        if (processMouse && !m_interrupted) ProcessMouse();
    }
    if (m_interrupted) {
        m_interrupted = false;
        EndPointers();
    }
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
    m_hits.clear();
    RaycastAll(data.position, m_hits);
    // Hits come topmost first, so the front one is the element under the pointer. It is copied
    // because a handler's own query may overwrite m_hits.
    data.pointerCurrentRaycast = m_hits.empty() ? RaycastResult{} : m_hits.front();
}

void EventSystem::ProcessTouches() {
    // Copied: handlers may push input for later frames, never change this frame's touches, but the
    // list is only borrowed from the world.
    std::vector<Touch> touches = Input::Touches();
    std::vector<int> seen;
    for (const Touch& touch : touches) {
        if (touch.fromMouse) continue;
        seen.push_back(touch.fingerId);
        bool created = false;
        PointerEventData& data = GetPointer(touch.fingerId, created);
        data.isTouch = true;
        data.button = PointerButton::Left;
        data.delta = created ? Vector2(0.0f) : touch.position - data.position;
        data.position = touch.position;
        UpdateRaycast(data);
        bool pressed = touch.phase == TouchPhase::Down;
        bool released = touch.phase == TouchPhase::Up;
        // A finger first seen held (the event system was off when it went down) joins without a press.
        ProcessPress(data, pressed, released, released && touch.cancelled);
        if (Interrupted()) return;
        if (released) {
            RemovePointer(touch.fingerId);
        } else {
            ProcessMove(data);
            if (Interrupted()) return;
            ProcessDrag(data);
            if (Interrupted()) return;
        }
    }
    // Fingers that vanished without going up end like a cancel.
    std::vector<int> gone;
    for (const auto& p : m_pointers)
        if (p->isTouch && std::find(seen.begin(), seen.end(), p->pointerId) == seen.end())
            gone.push_back(p->pointerId);
    for (int id : gone) {
        bool created = false;
        PointerEventData& data = GetPointer(id, created);
        data.pointerCurrentRaycast = RaycastResult{};
        ProcessPress(data, false, true, true);
        if (Interrupted()) return;
        RemovePointer(id);
    }
}

void EventSystem::ProcessMouse() {
    Vector2 position = Input::MousePosition();
    bool anyButton = false;
    for (int b = 0; b < 3; ++b)
        anyButton = anyButton || Input::GetMouseButton(b) || Input::GetMouseButtonUp(b);
    // A device that never moved a mouse (a phone) has no mouse pointer hovering at the corner.
    if (!m_mouseSeen && position == Vector2(0.0f) && !anyButton) return;
    m_mouseSeen = true;
    static constexpr int kIds[3] = {PointerEventData::kMouseLeftId, PointerEventData::kMouseRightId,
                                    PointerEventData::kMouseMiddleId};
    static constexpr PointerButton kButtons[3] = {PointerButton::Left, PointerButton::Right,
                                                  PointerButton::Middle};
    bool created = false;
    PointerEventData& left = GetPointer(kIds[0], created);
    left.isTouch = false;
    left.button = PointerButton::Left;
    left.delta = created ? Vector2(0.0f) : position - left.position;
    left.position = position;
    UpdateRaycast(left);
    // Focus lost with the button held: the shell cancels the finger the button stands in for.
    bool cancelled = false;
    for (const Touch& touch : Input::Touches())
        if (touch.fromMouse && touch.phase == TouchPhase::Up && touch.cancelled) cancelled = true;
    ProcessPress(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), cancelled);
    if (Interrupted()) return;
    ProcessMove(left);
    if (Interrupted()) return;
    ProcessDrag(left);
    if (Interrupted()) return;
    for (int b = 1; b < 3; ++b) {
        PointerEventData& data = GetPointer(kIds[b], created);
        data.isTouch = false;
        data.button = kButtons[b];
        data.delta = created ? Vector2(0.0f) : position - data.position;
        data.position = position;
        data.pointerCurrentRaycast = left.pointerCurrentRaycast;
        ProcessPress(data, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
        if (Interrupted()) return;
        ProcessDrag(data);
        if (Interrupted()) return;
    }
}

void EventSystem::DeselectIfChanged(GameObject* over) {
    GameObject* handler = ExecuteEvents::GetEventHandler<Selectable>(over);
    // Pressing a child of the selected object resolves to that object and keeps the selection;
    // pressing empty space resolves to null and clears it. Nothing is selected here.
    if (handler != m_selected.Get()) SetSelected(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2(0.0f);
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfChanged(over);
        if (Interrupted()) return;
        if (data.isTouch && data.pointerEnter.Get() != over) {
            HandleEnterExit(data, over);
            if (Interrupted()) return;
        }

        // The press is written down even when the down handler switches this system off, so that the
        // pointer's end still sends it up.
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        float now = Time::UnscaledTime();
        data.clickCount = (press && press == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime)
                              ? data.clickCount + 1
                              : 1;
        data.clickTime = now;
        data.pointerPress = press;
        data.rawPointerPress = over;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (Interrupted()) return;
    }
    if (released) {
        // Each part of the end (up and click, end drag, exit) clears its state once sent, so that when a
        // handler switches this system off the pointer's end sends only the parts still owed.
        GameObject* press = data.pointerPress.Get();
        if (press)
            ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp,
                                                      "OnPointerUp");
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (!Interrupted() && !cancelled && press && press == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick,
                                                         "OnPointerClick");
        }
        data.eligibleForClick = false;
        data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        if (Interrupted()) return;
        if (data.dragging) {
            if (GameObject* drag = data.pointerDrag.Get())
                ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (Interrupted()) return;
        if (data.isTouch) {
            HandleEnterExit(data, nullptr);
        } else if (data.pointerId == PointerEventData::kMouseLeftId && over != data.pointerEnter.Get()) {
            HandleEnterExit(data, nullptr);
            HandleEnterExit(data, over);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        Vector2 moved = data.position - data.pressPosition;
        bool beyond =
            !data.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= dragThreshold * dragThreshold;
        if (!beyond) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        data.dragging = true;
        if (Interrupted()) return;
    }
    GameObject* press = data.pointerPress.Get();
    if (press != drag) {
        // Dragging belongs to another object (a scroll area around a button): the press ends here.
        if (press)
            ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp,
                                                      "OnPointerUp");
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        if (Interrupted()) return;
    }
    if (GameObject* target = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, data, &IDragHandler::OnDrag, "OnDrag");
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    // `hovered` is kept true after every handler: an object leaves it just before its exit and joins it
    // just after its enter, so that a walk a handler cuts short leaves no exit owed and none sent twice.
    GameObject* current = data.pointerEnter.Get();
    if (!newEnter || !current) {
        if (!newEnter) data.pointerEnter = nullptr;
        while (!data.hovered.empty()) {
            Ref<GameObject> h = std::move(data.hovered.front());
            data.hovered.erase(data.hovered.begin());
            if (GameObject* object = h.Get())
                ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit,
                                                            "OnPointerExit");
            if (Interrupted()) return;
        }
        if (!newEnter) return;
        current = nullptr;
    }
    if (current == newEnter) return;
    // Collected first: a handler may re-parent or destroy what the walk would climb through.
    GameObject* common = CommonRoot(current, newEnter);
    std::vector<Ref<GameObject>> leaving, entering;
    if (current) {
        for (Transform* t = current->transform(); t && t->gameObject() != common; t = t->Parent())
            leaving.emplace_back(t->gameObject());
    }
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->Parent())
        entering.emplace_back(t->gameObject());
    for (const Ref<GameObject>& ref : leaving) {
        GameObject* object = ref.Get();
        std::erase_if(data.hovered, [object](const Ref<GameObject>& h) { return !h || h.Get() == object; });
        if (object)
            ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit,
                                                        "OnPointerExit");
        if (Interrupted()) return;
    }
    data.pointerEnter = newEnter;
    for (const Ref<GameObject>& ref : entering) {
        GameObject* object = ref.Get();
        if (!object) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(object, data, &IPointerEnterHandler::OnPointerEnter,
                                                     "OnPointerEnter");
        data.hovered.emplace_back(object);
        if (Interrupted()) return;
    }
}

} // namespace Tallowmere::Engine
