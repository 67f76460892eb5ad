#pragma once
// The rectangle of a UI element, kept beside its object's Transform. Anchors (fractions of the parent's
// rectangle) and the size delta give the size; the anchored position places the pivot relative to the
// anchors' reference point. The Transform stays the truth for the pose: the element's local position is
// the pivot relative to the parent's pivot, so its world position is the pivot in screen pixels (the
// root canvas carries the scale from reference units to pixels). Code may move the Transform directly;
// the anchored position follows, and re-anchoring after the parent's size changes keeps it.
// Owned by its scene object, like any component; every UI element (canvas, image, text, button) has one.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/ui/UIRect.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class Transform;

class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Anchors, anchored position, size delta and pivot at once.
    void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
               Vector2 pivot = Vector2(0.5f));
    // Makes the size along an axis (0 = x, 1 = y) this many reference units, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in the element's own space: the pivot is the origin.
    UIRect Rect() const;
    Vector2 Size() const;
    // Corners in screen pixels: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Where a screen point falls in the element's own space, along the screen's view axis; false when
    // the element is seen edge-on.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The rectangle of the parent object, or null.
    RectTransform* ParentRect() const;

    // Recomputes the local position from the anchored position for the parent's current rectangle.
    // The UI system does this for every element once a frame and before ray casts; setters do it at
    // once for the element and its children.
    void Reanchor();
    void Awake() override { Reanchor(); }

    // Set by a root canvas, which places and scales its own rectangle to cover the screen.
    bool IsDrivenByCanvas() const { return m_drivenByCanvas; }
    void SetDrivenByCanvas(bool driven) { m_drivenByCanvas = driven; }

    static void Reflect(TypeBuilder<RectTransform>& t);

private:
    // The pivot's place in the parent's space for an anchored position of zero.
    Vector2 AnchorReference() const;
    // Takes over a move made through the Transform since the last write.
    void SyncFromTransform() const;
    void ReanchorSubtree();

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_sizeDelta{100.0f};
    mutable Vector2 m_anchored{0.0f};
    // What the last write put into the Transform, and against which reference and parent.
    mutable Vector2 m_lastLocal{0.0f};
    mutable Vector2 m_lastReference{0.0f};
    mutable Ref<Transform> m_lastParent;
    mutable bool m_written = false;
    bool m_drivenByCanvas = false;
};

} // namespace Tallowmere::Engine
