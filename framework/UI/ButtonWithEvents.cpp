#include "framework/UI/ButtonWithEvents.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"

namespace Tallowmere::UI {

void ButtonWithEvents::Reflect(Engine::TypeBuilder<ButtonWithEvents>& t) {
    t.Field("onPointerDown", &ButtonWithEvents::onPointerDown);
    t.Field("onPointerUp", &ButtonWithEvents::onPointerUp);
    t.Field("onPointerEnter", &ButtonWithEvents::onPointerEnter);
    t.Field("onPointerExit", &ButtonWithEvents::onPointerExit);
    t.Field("onBeginDrag", &ButtonWithEvents::onBeginDrag);
    t.Field("onDrag", &ButtonWithEvents::onDrag);
    t.Field("onEndDrag", &ButtonWithEvents::onEndDrag);
}

// The lists are copied before raising: a listener may give the button other lists.

void ButtonWithEvents::OnPointerDown(Engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (!eventData.IsPrimary()) return;
    Engine::EventList<> list = onPointerDown;
    list.Invoke();
}

void ButtonWithEvents::OnPointerUp(Engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (!eventData.IsPrimary()) return;
    Engine::EventList<> list = onPointerUp;
    list.Invoke();
}

void ButtonWithEvents::OnPointerEnter(Engine::PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    Engine::EventList<> list = onPointerEnter;
    list.Invoke();
}

void ButtonWithEvents::OnPointerExit(Engine::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    Engine::EventList<> list = onPointerExit;
    list.Invoke();
}

void ButtonWithEvents::OnBeginDrag(Engine::PointerEventData& eventData) {
    (void)eventData;
    Engine::EventList<> list = onBeginDrag;
    list.Invoke();
}

void ButtonWithEvents::OnDrag(Engine::PointerEventData& eventData) {
    (void)eventData;
    Engine::EventList<> list = onDrag;
    list.Invoke();
}

void ButtonWithEvents::OnEndDrag(Engine::PointerEventData& eventData) {
    (void)eventData;
    Engine::EventList<> list = onEndDrag;
    list.Invoke();
}

} // namespace Tallowmere::UI
