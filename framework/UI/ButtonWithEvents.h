#pragma once
// A button that also tells its press, release, hover and drag through authored event lists (a
// level-end button that fills while held listens to down and up). Press and release are told for the
// primary pointer only (the left mouse button or a touch), like the click; enter, exit and the drag
// events for any pointer. Each list is an object of its own, so HyperCasualUI can make a button raise
// its shared lists by assigning them. Owned by its scene object.

#include "engine/content/EventList.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UI {

class ButtonWithEvents : public Engine::Button,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    Engine::EventList<> onPointerDown;
    Engine::EventList<> onPointerUp;
    Engine::EventList<> onPointerEnter;
    Engine::EventList<> onPointerExit;
    Engine::EventList<> onBeginDrag;
    Engine::EventList<> onDrag;
    Engine::EventList<> onEndDrag;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<ButtonWithEvents>& t);
};

} // namespace Tallowmere::UI
