#pragma once
// Something that tells layout groups how big an element would like to be along an axis (0 = x, 1 = y),
// in reference units: at least its minimum, ideally its preferred size, and a share of the space left
// over by its flexible weight. A negative value means "no opinion". When several components of one
// object answer, the highest priority that has an opinion wins (the largest value among equals).
// Implemented by images, text, layout groups and LayoutElement.

namespace Tallowmere::Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int axis) const {
        (void)axis;
        return -1.0f;
    }
    virtual float PreferredSize(int axis) const {
        (void)axis;
        return -1.0f;
    }
    virtual float FlexibleSize(int axis) const {
        (void)axis;
        return -1.0f;
    }
    virtual int LayoutPriority() const { return 0; }
};

} // namespace Tallowmere::Engine
