#pragma once
// Places the active children of its object in a row (HorizontalLayoutGroup) or a column, top to bottom
// (VerticalLayoutGroup), inside the object's rectangle less the padding, `spacing` apart.
// - Along the row: with childControl* on, each child is sized from what its layout elements report
//   (minimum, preferred, then a share of the surplus by flexible weight); off, it keeps its size.
//   childForceExpand* gives every child a flexible weight of at least 1, so the row fills the space.
//   Space left over positions the row by childAlignment.
// - Across the row: with childControl* on, a child takes the available size (between its minimum and,
//   unless flexible, its preferred size); off, it keeps its size. Each child sits by childAlignment.
// Children keep their own anchors: the group writes their anchored position and size delta. A child
// with a LayoutElement that ignores layout is left alone. The UI system arranges groups in every
// layout pass (once a frame and before ray casts), parents before children.
// Owned by its scene object.

#include "engine/core/Component.h"
#include "engine/render/Font.h"
#include "engine/ui/ILayoutElement.h"

#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class RectTransform;

// Padding inside a rectangle, in reference units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void Reflect(TypeBuilder<RectOffset>& t);
};

class HorizontalOrVerticalLayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // Places the children last to first.
    bool reverseArrangement = false;

    bool IsVertical() const { return m_vertical; }

    // Sizes and places the children now.
    void Arrange();

    // The group's own sizes, from its children and padding.
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int axis) const override;

    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    void CollectChildren(std::vector<RectTransform*>& out) const;
    ChildSizes SizesOf(RectTransform* child, int axis) const;
    // min, preferred, flexible totals of the group along an axis.
    ChildSizes Totals(int axis) const;
    void ArrangeAxis(const std::vector<RectTransform*>& children, int axis);
    float AlignmentOnAxis(int axis) const;
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float PaddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }

    bool m_vertical;
};

} // namespace Tallowmere::Engine
