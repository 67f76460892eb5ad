#pragma once
// An axis-aligned rectangle in a UI element's own space (reference units, y up): position of the
// bottom-left corner and size. RectTransform reports its rectangle as one.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

} // namespace Tallowmere::Engine
