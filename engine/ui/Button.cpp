#include "engine/ui/Button.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"

namespace Tallowmere::Engine {

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::m_onClick);
    t.Method("Press", &Button::Press);
}

Button::Button() = default;

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A copy shares the list and holds it for the raise: a call may give the button another list.
    ClickEvent list = m_onClick;
    list.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (!eventData.IsPrimary()) return;
    Press();
}

} // namespace Tallowmere::Engine
