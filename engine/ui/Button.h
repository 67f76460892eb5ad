#pragma once
// A button: a selectable that raises its click event when the primary pointer goes down and up on it
// (see EventSystem) while it is interactable. The click event is an object of its own, held by
// shared pointer, so several buttons can share one event and code can give a button another one
// (replacing it drops the listeners of the old event from this button). Owned by its scene object.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <memory>

namespace Tallowmere::Engine {

using ClickEvent = Event<>;

class Button : public Selectable, public IPointerClickHandler {
public:
    Button();

    ClickEvent& OnClick() { return *m_onClick; }
    const std::shared_ptr<ClickEvent>& OnClickEvent() const { return m_onClick; }
    // Null gives the button a new, empty event.
    void SetOnClick(std::shared_ptr<ClickEvent> event);

    // Raises the click event when the button is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::shared_ptr<ClickEvent> m_onClick;
};

} // namespace Tallowmere::Engine
