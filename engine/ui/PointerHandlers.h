#pragma once
// The pointer events a component can receive by implementing the matching interface. The event system
// sends them only to components that are enabled on active objects:
//   down   to the topmost ray target under the pointer, or the first parent up from it that handles it;
//   up     to the object that received down;
//   click  when the pointer goes up over the object that received down (and handles click);
//   enter / exit as the pointer comes over and leaves an element (and each of its parents);
//   begin drag, drag, end drag to the first object up from the pressed element that handles drag, once
//   the pointer has moved beyond the drag threshold.
// A cancelled touch ends like up, without a click. The interfaces form one family, so they share a file.

namespace Tallowmere::Engine {

class PointerEventData;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace Tallowmere::Engine
