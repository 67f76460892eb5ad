#pragma once
// Overrides the sizes a layout group reads for its object (priority 1, above what images, text and
// groups report), or takes the object out of its parent's layout altogether. Negative values leave a
// size to the other components. Owned by its scene object.

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    static void Reflect(TypeBuilder<LayoutElement>& t);
};

} // namespace Tallowmere::Engine
