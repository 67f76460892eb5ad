#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace Tallowmere::Engine {

Button::Button() : m_onClick(std::make_shared<ClickEvent>()) {}

void Button::SetOnClick(std::shared_ptr<ClickEvent> event) {
    m_onClick = event ? std::move(event) : std::make_shared<ClickEvent>();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Held for the raise: a listener may give the button another event meanwhile.
    std::shared_ptr<ClickEvent> event = m_onClick;
    event->Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (!eventData.IsPrimary()) return;
    Press();
}

} // namespace Tallowmere::Engine
