#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tallowmere::Engine {

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left);
    t.Field("right", &RectOffset::right);
    t.Field("top", &RectOffset::top);
    t.Field("bottom", &RectOffset::bottom);
}

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("padding", &HorizontalOrVerticalLayoutGroup::padding);
    AnimatedFields::Field(t, "spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    t.Field("childAlignment", &HorizontalOrVerticalLayoutGroup::childAlignment);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    t.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* child : transform()->Children()) {
        GameObject* object = child->gameObject();
        if (!object->IsActiveSelf() || object->IsDestroyRequested()) continue;
        auto* rect = object->GetComponent<RectTransform>();
        if (!rect || LayoutUtility::IgnoresLayout(object)) continue;
        out.push_back(rect);
    }
    // Turned round here, so ArrangeAxis can walk the list forwards in either case; the totals do
    // not depend on the order.
    if (reverseArrangement) std::reverse(out.begin(), out.end());
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform* child,
                                                                                     int axis) const {
    ChildSizes s;
    if (ControlsSize(axis)) {
        s.min = LayoutUtility::MinSize(child->gameObject(), axis);
        s.preferred = LayoutUtility::PreferredSize(child->gameObject(), axis);
        s.flexible = LayoutUtility::FlexibleSize(child->gameObject(), axis);
    } else {
        // A child that keeps its size has equal minimum and preferred sizes, so a tight row cannot
        // shrink its cell.
        s.min = s.preferred = child->Size()[axis];
    }
    // Raises a weight of 0 to 1 but keeps a larger one, such as 3. It also applies to children
    // that keep their size: their cell grows, they do not.
    if (ForcesExpand(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    std::vector<RectTransform*> children;
    CollectChildren(children);
    const bool along = axis == (m_vertical ? 1 : 0);
    ChildSizes total;
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(child, axis);
        // Along the row sizes add up; across it the largest child decides. Preferred widths of 50
        // and 80 with spacing 10 and padding 5 + 5 give 150 for a row and 90 for a column.
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (along && children.size() > 1) {
        float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += PaddingAlong(axis);
    total.preferred = std::max(total.min, total.preferred + PaddingAlong(axis));
    return total;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const {
    return Totals(axis).min;
}
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    return Totals(axis).preferred;
}
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) const {
    return Totals(axis).flexible;
}

float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignmentOf(childAlignment) : VerticalAlignmentOf(childAlignment);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto* own = GetComponent<RectTransform>();
    // ArrangeAxis uses the RectTransform without a check of its own, so it relies on this one.
    if (!own) return;
    std::vector<RectTransform*> children;
    CollectChildren(children);
    // Widths first: the heights of wrapped text depend on them.
    ArrangeAxis(children, 0);
    ArrangeAxis(children, 1);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(const std::vector<RectTransform*>& children, int axis) {
    auto* own = GetComponent<RectTransform>();
    const UIRect area = own->Rect();
    const float size = area.Size()[axis];
    const bool along = axis == (m_vertical ? 1 : 0);
    const bool control = ControlsSize(axis);
    const float alignment = AlignmentOnAxis(axis);

    // pos runs from the left edge (x) or down from the top edge (y).
    auto place = [&](RectTransform* child, float pos, float childSize, bool resize) {
        if (resize) {
            // The size delta is what the child adds to its anchor span: in an area 200 wide, with
            // anchors 0 and 1, a width of 150 needs -50.
            float delta = childSize - size * (child->AnchorMax()[axis] - child->AnchorMin()[axis]);
            // Written only on a change, because SetSizeDelta repositions the child's whole
            // subtree.
            if (child->SizeDelta()[axis] != delta) {
                Vector2 sizeDelta = child->SizeDelta();
                sizeDelta[axis] = delta;
                child->SetSizeDelta(sizeDelta);
            }
        } else {
            childSize = child->Size()[axis];
        }
        // Local y grows upwards while pos counts down from the top. With area.y -50, height 100,
        // pos 10 and a child 20 high, its lower edge lies at 20.
        float childMin = axis == 0 ? area.x + pos : area.y + area.height - pos - childSize;
        float pivotPos = childMin + childSize * child->Pivot()[axis];
        float anchorAtPivot = child->AnchorMin()[axis] +
                              (child->AnchorMax()[axis] - child->AnchorMin()[axis]) * child->Pivot()[axis];
        // The same point that RectTransform measures anchored positions from, so the difference to
        // pivotPos is the value to store.
        float reference = area.Min()[axis] + size * anchorAtPivot;
        Vector2 anchored = child->AnchoredPosition();
        if (anchored[axis] != pivotPos - reference) {
            anchored[axis] = pivotPos - reference;
            child->SetAnchoredPosition(anchored);
        }
    };
    auto startOffset = [&](float requiredWithoutPadding) {
        // The surplus turns negative when the content is too big, and the alignment then shares
        // out the overflow: size 100, required 120, no padding and alignment 0.5 start at -10.
        float surplus = size - (requiredWithoutPadding + PaddingAlong(axis));
        return PaddingStart(axis) + surplus * alignment;
    };

    if (!along) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            ChildSizes s = SizesOf(child, axis);
            // The cell across the row: with 100 available, minimum 20 and preferred 60 it is 60,
            // or 100 if flexible. A minimum above the available size wins and overflows. The inner
            // max keeps the upper bound from falling below the lower one, which std::clamp
            // requires.
            float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0.0f ? size : s.preferred));
            float start = startOffset(required);
            if (control) {
                place(child, start, required, true);
            } else {
                // Zero unless the cell is larger than the child: a child of 40 in a cell of 100
                // moves by 30 at alignment 0.5.
                float offsetInCell = (required - child->Size()[axis]) * alignment;
                place(child, start + offsetInCell, 0.0f, false);
            }
        }
        return;
    }

    ChildSizes total = Totals(axis);
    float pos = PaddingStart(axis);
    float flexibleMultiplier = 0.0f;
    float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible <= 0.0f) {
            // The total already holds the padding and startOffset adds it again, so it is taken
            // out first.
            pos = startOffset(total.preferred - PaddingAlong(axis));
        } else {
            // Surplus per unit of weight: size 300 with preferred 200 and weights 1 and 3 gives
            // 25, so the children gain 25 and 75.
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // Between minimum and preferred all children give way by the same fraction: minimum 100,
    // preferred 200 and size 150 give 0.5. Below the minimum it stays 0 and the row runs over its
    // end. Equal totals would divide by zero.
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(child, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleMultiplier;
        if (control) {
            place(child, pos, childSize, true);
        } else {
            float offsetInCell = (childSize - child->Size()[axis]) * alignment;
            place(child, pos + offsetInCell, 0.0f, false);
        }
        // Advances by the cell, not by the child's own size, so children that keep their size
        // still spread over the row.
        pos += childSize + spacing;
    }
}

} // namespace Tallowmere::Engine
