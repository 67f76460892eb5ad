#include "engine/ui/RectTransform.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tallowmere::Engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    // Anchors and pivot before the anchored position, which is measured from them.
    AnimatedFields::Property(t, "anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    AnimatedFields::Property(t, "anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    AnimatedFields::Property(t, "pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    AnimatedFields::Property(t, "sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    AnimatedFields::Property(t, "anchoredPosition", &RectTransform::AnchoredPosition,
                             &RectTransform::SetAnchoredPosition);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Comes before the change because a sync after re-parenting measures with the current anchors
    // and pivot, and the move was made under the old ones.
    SyncFromTransform();
    m_anchorMin = anchor;
    ReanchorSubtree();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SyncFromTransform();
    m_anchorMax = anchor;
    ReanchorSubtree();
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    SyncFromTransform();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    ReanchorSubtree();
}

void RectTransform::SetPivot(Vector2 pivot) {
    SyncFromTransform();
    m_pivot = pivot;
    ReanchorSubtree();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    SyncFromTransform();
    m_sizeDelta = sizeDelta;
    ReanchorSubtree();
}

Vector2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return m_anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Without this, the sync inside Reanchor could find an outside move and overwrite the position
    // just set.
    SyncFromTransform();
    m_anchored = position;
    // The subtree needs no update: the size stays the same and the children's local positions are
    // relative to this object.
    Reanchor();
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                          Vector2 pivot) {
    SyncFromTransform();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_anchored = anchoredPosition;
    m_sizeDelta = sizeDelta;
    m_pivot = pivot;
    ReanchorSubtree();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis < 0 || axis > 1) return;
    RectTransform* parent = ParentRect();
    float parentSize = parent ? parent->Size()[axis] : 0.0f;
    Vector2 delta = m_sizeDelta;
    // In a parent 200 wide with anchors 0.25 and 0.75 the span is 100, so a size of 150 needs a
    // delta of 50.
    delta[axis] = size - parentSize * (m_anchorMax[axis] - m_anchorMin[axis]);
    SetSizeDelta(delta);
}

UIRect RectTransform::Rect() const {
    Vector2 size = Size();
    // The pivot is the local origin: a size of 100 x 40 with pivot (0.5, 0) starts at (-50, 0).
    return UIRect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::Size() const {
    RectTransform* parent = ParentRect();
    if (!parent) return m_sizeDelta;
    return parent->Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    UIRect r = Rect();
    const Transform* t = transform();
    // Corner order in local space: bottom left, top left, top right, bottom right.
    corners[0] = t->TransformPoint(Vector3(r.x, r.y, 0.0f));
    corners[1] = t->TransformPoint(Vector3(r.x, r.y + r.height, 0.0f));
    corners[2] = t->TransformPoint(Vector3(r.x + r.width, r.y + r.height, 0.0f));
    corners[3] = t->TransformPoint(Vector3(r.x + r.width, r.y, 0.0f));
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    // Screen-space UI is seen straight along z: solve origin + u * xAxis + v * yAxis = point in x and y.
    const Matrix4x4& m = transform()->LocalToWorldMatrix();
    Vector2 origin(m[3].x, m[3].y);
    Vector2 ax(m[0].x, m[0].y);
    Vector2 ay(m[1].x, m[1].y);
    float det = ax.x * ay.y - ax.y * ay.x;
    // The axes are parallel or zero on screen, for instance at scale 0, so no single solution
    // exists; `local` is left unset.
    if (std::abs(det) < 1e-12f) return false;
    Vector2 d = screenPoint - origin;
    local = Vector2((d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocal(screenPoint, local) && Rect().Contains(local);
}

// Looks at the direct parent only, so a plain Transform in between cuts the chain and the size
// delta becomes the full size.
RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform() ? transform()->Parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = ParentRect();
    if (!parent) return Vector2(0.0f);
    Vector2 parentSize = parent->Size();
    Vector2 parentMin = -parent->Pivot() * parentSize;
    // The point between the anchors at the pivot's fraction. On x, a parent 200 wide with pivot
    // 0.5, anchors 0.5 and 1 and own pivot 0.5 give -100 + 200 * 0.75 = 50.
    return parentMin + parentSize * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::SyncFromTransform() const {
    // Before the first write there is nothing to compare with, and a position driven by the canvas
    // is not read back.
    if (!m_written || m_drivenByCanvas || !transform()) return;
    const Vector3& lp = transform()->LocalPosition();
    Vector2 local(lp.x, lp.y);
    Transform* parent = transform()->Parent();
    if (parent != m_lastParent.Get()) {
        // Re-parented. A changed local position means the world pose was kept: the anchored position is
        // measured anew in the new parent. An unchanged one keeps the anchored position.
        Vector2 reference = AnchorReference();
        if (local != m_lastLocal) m_anchored = local - reference;
        m_lastParent = parent;
        m_lastLocal = local;
        m_lastReference = reference;
    } else if (local != m_lastLocal) {
        // Uses the reference of the last write, so a parent resized since then is not mistaken for
        // a move. With reference 50, a move from 60 to 75 turns the anchored position from 10 into
        // 25.
        m_anchored = local - m_lastReference;
        m_lastLocal = local;
    }
}

void RectTransform::Reanchor() {
    if (m_drivenByCanvas || !transform()) return;
    SyncFromTransform();
    Transform* t = transform();
    Vector2 reference = AnchorReference();
    Vector2 local = reference + m_anchored;
    const Vector3& lp = t->LocalPosition();
    if (lp.x != local.x || lp.y != local.y) t->SetLocalPosition(Vector3(local.x, local.y, lp.z));
    // Read back from the Transform, since the next sync compares for exact equality.
    m_lastLocal = Vector2(t->LocalPosition().x, t->LocalPosition().y);
    m_lastReference = reference;
    m_lastParent = t->Parent();
    m_written = true;
}

void RectTransform::ReanchorSubtree() {
    // This object goes first, and children follow even if it is driven by the canvas, because
    // their references depend on its size and pivot.
    Reanchor();
    if (!transform()) return;
    for (Transform* child : transform()->Children()) {
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) rect->ReanchorSubtree();
    }
}

} // namespace Tallowmere::Engine
