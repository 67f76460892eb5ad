#pragma once
// A button: a selectable that raises its click event when the primary pointer goes down and up on it
// (see EventSystem) while it is interactable. The click event is an authored event list: content binds
// calls to it ("onClick": [{"target": {"$ref": "menu"}, "component": "Menu", "method": "Open",
// "argument": 2}]), code adds listeners. The list is an object of its own, so several buttons can share
// one (SetOnClick(other->OnClick())) and code can give a button another one (replacing it drops the
// old list's calls and listeners from this button). Owned by its scene object.

#include "engine/content/EventList.h"
#include "engine/ui/Selectable.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

using ClickEvent = EventList<>;

class Button : public Selectable, public IPointerClickHandler {
public:
    Button();

    ClickEvent& OnClick() { return m_onClick; }
    const ClickEvent& OnClick() const { return m_onClick; }
    // The button shares `list` from now on; ClickEvent() gives it a new, empty one.
    void SetOnClick(ClickEvent list) { m_onClick = std::move(list); }

    // Raises the click event when the button is active and interactable: the authored calls in order,
    // then the listeners.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Button>& t);

private:
    ClickEvent m_onClick;
};

} // namespace Tallowmere::Engine
