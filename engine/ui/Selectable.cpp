#include "engine/ui/Selectable.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Tallowmere::Engine {

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    t.Field("transition", &Selectable::transition);
    t.Field("colors", &Selectable::colors);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Method("SetInteractable", &Selectable::SetInteractable);
    t.Method("Select", &Selectable::Select);
}

void Selectable::SetInteractable(bool interactable) {
    if (m_interactable == interactable) return;
    m_interactable = interactable;
    // Drops a press in progress, so that switching the control back on before the pointer goes up
    // doesn't show Pressed. The selection is given up only while the event system still names this
    // object, so another control's selection stays.
    if (!interactable) {
        m_pointerDown = false;
        if (m_selected) {
            if (EventSystem* events = EventSystem::Current();
                events && events->CurrentSelected() == gameObject())
                events->SetSelected(nullptr);
        }
    }
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::EffectAt(gameObject()).interactable;
}

SelectionState Selectable::CurrentState() const {
    // The order of the tests is the priority. A control that is both selected and held shows
    // Pressed; on release it shows Selected, even with the pointer still over it.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState state) const {
    Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    }
    return c * colors.colorMultiplier;
}

void Selectable::RefreshState(bool instant) {
    SelectionState state = CurrentState();
    // Repeated calls in an unchanged state stop here, so a call every frame doesn't restart the
    // fade. An instant refresh passes through and applies the tint again.
    if (m_hasAppliedState && state == m_appliedState && !instant) return;
    m_hasAppliedState = true;
    m_appliedState = state;
    if (transition != SelectionTransition::ColorTint || !targetGraphic) return;
    targetGraphic->CrossFadeTint(TintFor(state), instant ? 0.0f : colors.fadeDuration);
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(gameObject());
}

void Selectable::OnSelect() {
    m_selected = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    m_selected = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!eventData.IsPrimary()) return;
    // A control that isn't interactable asks for no selection, yet the press is still recorded;
    // CurrentState tests Disabled first, so it doesn't show.
    if (IsInteractable()) Select();
    m_pointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (!eventData.IsPrimary()) return;
    m_pointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    (void)eventData;
    m_pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    (void)eventData;
    m_pointerInside = false;
    RefreshState();
}

void Selectable::Awake() {
    if (!targetGraphic.WasSet()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    m_pointerInside = false;
    m_pointerDown = false;
    if (m_selected) {
        m_selected = false;
        if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelected() == gameObject())
            events->SetSelected(nullptr);
    }
    // Back to the plain look while switched off.
    if (transition == SelectionTransition::ColorTint && targetGraphic)
        targetGraphic->CrossFadeTint(Color::White(), 0.0f);
    // The graphic now shows white, not the colour of the last applied state, so that state is
    // forgotten and the next refresh tints again even if the state is the same.
    m_hasAppliedState = false;
}

} // namespace Tallowmere::Engine
