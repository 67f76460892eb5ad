#pragma once
// The base of UI controls that react to the pointer (buttons). It keeps the control's state and tints
// its target graphic by it:
//   Disabled     not interactable (its own flag, or a canvas group above that is not);
//   Pressed      the primary pointer went down on it and has not gone up;
//   Selected     it was the last control pressed (until something else is pressed);
//   Highlighted  a pointer is over it;
//   Normal       otherwise.
// The target graphic defaults to the graphic on the same object. Owned by its scene object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerHandlers.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class Graphic;

enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectionTransition : uint8_t { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    ColorBlock colors;
    SelectionTransition transition = SelectionTransition::ColorTint;
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above allow input, and it is enabled on an active object.
    bool IsInteractable() const;

    SelectionState CurrentState() const;
    bool IsPointerInside() const { return m_pointerInside; }
    bool IsPointerDown() const { return m_pointerDown; }
    bool HasSelection() const { return m_selected; }

    // Makes this the event system's selected object.
    void Select();
    // Called by the event system when selection moves to or away from this object.
    virtual void OnSelect();
    virtual void OnDeselect();

    // Brings the target graphic's tint to the current state (the UI system does this every frame).
    void RefreshState(bool instant = false);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Selectable>& t);

private:
    Color TintFor(SelectionState state) const;

    bool m_interactable = true;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
    bool m_hasAppliedState = false;
    SelectionState m_appliedState = SelectionState::Normal;
};

} // namespace Tallowmere::Engine
