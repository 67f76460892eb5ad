#pragma once
// The state of one pointer as the event system routes it: a finger, or a mouse button (the three
// mouse buttons share the mouse position). Handlers receive it with every pointer event.
// - position and delta are in screen pixels (origin bottom left); pressPosition is where it went down;
// - pointerId is the finger id of a touch, or one of the kMouse ids;
// - the primary pointer is the left mouse button or a touch.
// Owned by the EventSystem, one per pointer; objects in it are references that read as absent once
// destroyed.

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Tallowmere::Engine {

enum class PointerButton : uint8_t { Left, Right, Middle };

class PointerEventData {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    bool isTouch = false;

    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};

    // What lies under the pointer now, and what lay under it when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The element the pointer is over, and every object from it up to the root that got an enter.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The object that handled the down event (it gets up and, when it also handles click, click).
    Ref<GameObject> pointerPress;
    // The topmost element under the pointer when it went down, whether or not it handled it.
    Ref<GameObject> rawPointerPress;
    // The press before this one, for counting quick repeated clicks.
    Ref<GameObject> lastPress;
    // The object that handles dragging for this press.
    Ref<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // Presses on the same object less than 0.3 s of unscaled time apart, this one included.
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPrimary() const { return button == PointerButton::Left; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

} // namespace Tallowmere::Engine
