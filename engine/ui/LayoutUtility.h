#pragma once
// Reads the sizes the layout elements of an object report (see ILayoutElement), for layout groups.

namespace Tallowmere::Engine {

class GameObject;
class RectTransform;

class LayoutUtility {
public:
    static float MinSize(const GameObject* object, int axis);
    // Never below the minimum.
    static float PreferredSize(const GameObject* object, int axis);
    static float FlexibleSize(const GameObject* object, int axis);
    // Whether a LayoutElement takes the object out of its parent's layout.
    static bool IgnoresLayout(const GameObject* object);
};

} // namespace Tallowmere::Engine
