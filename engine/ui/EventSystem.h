#pragma once
// Routes touches and the mouse to the UI each frame (in its Update) and answers whether a pointer is
// over the UI. Touches are pointers with their finger id; the mouse is three pointers (kMouseLeftId,
// kMouseRightId, kMouseMiddleId) sharing its position, and only the left one hovers (enter, exit). The
// primary button standing in for a finger is read as the mouse, not as a touch.
// For each pointer, every frame:
//   - ray cast over all canvases at its position; the topmost hit is the element under it;
//   - went down: down goes to that element or the first parent up from it that handles it (or, when
//     none does, the first that handles click); that object is the press. The first selectable up from
//     the element is selected (something else deselects it);
//   - moved: enter and exit as it crosses elements; once it has moved dragThreshold pixels from where it
//     went down, begin drag, then drag every frame it moves, go to the first object up from the pressed
//     element that handles drag (a different object than the press takes the press over: the press
//     gets up and no click);
//   - went up: up goes to the press; click too when the element under the pointer now has the same
//     click handler as the press; end drag when dragging. A cancelled touch ends the same way, without
//     a click. A touch leaves (exit) when it goes up.
// Only the current event system (the first enabled one) routes. A handler may switch off, destroy or
// switch back on this system, a canvas or the pressed element at any step: the routing then stops, and
// the pointers in flight end (up without a click, end drag, exit) once it has unwound; every element that
// got down gets up while it is still on. Owned by its scene object.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <memory>
#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class GameObject;

class EventSystem : public Component {
public:
    static EventSystem* Current();

    // Distance in pixels a press must move before dragging begins.
    float dragThreshold = 10.0f;
    bool processTouches = true;
    bool processMouse = true;

    // Whether a ray target of any canvas lies under the mouse.
    bool IsPointerOverUI() const;
    // The same for a finger id from Input::Touches() (false when no such finger is down this frame) or a
    // mouse pointer id.
    bool IsPointerOverUI(int pointerId) const;

    // Every ray target of every canvas with a ray caster under the point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    GameObject* CurrentSelected() const { return m_selected.Get(); }
    void SetSelected(GameObject* object);

    // The routing state of a pointer, or null when it is not being tracked.
    const PointerEventData* FindPointer(int pointerId) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<EventSystem>& t);

private:
    PointerEventData& GetPointer(int pointerId, bool& created);
    void RemovePointer(int pointerId);
    void ProcessTouches();
    void ProcessMouse();
    void UpdateRaycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfChanged(GameObject* over);
    // Ends every pointer in flight like a cancel (up without a click, end drag, exit).
    void EndPointers();
    // A handler switched this system off during the routing under way: the routing stops.
    bool Interrupted() const { return m_routing && m_interrupted; }

    std::vector<std::unique_ptr<PointerEventData>> m_pointers;
    Ref<GameObject> m_selected;
    bool m_mouseSeen = false;
    bool m_routing = false;
    bool m_interrupted = false;
    mutable std::vector<RaycastResult> m_hits;
};

} // namespace Tallowmere::Engine
