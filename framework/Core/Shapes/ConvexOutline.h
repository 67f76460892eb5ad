#pragma once

#include "engine/core/MathTypes.h"

#include <cstddef>

namespace Tallowmere::Core::ConvexOutline {

// The edge tests that rectangles and polygons share, over an outline given corner by corner
// (`corner(i)` for i in 0 .. n - 1), so that nothing is allocated per point.

// Twice the signed area: below 0 when the corners run clockwise (y up), above 0 counter-clockwise, 0 for
// fewer than three corners or corners on one line.
template <class Corner>
float SignedArea(size_t n, const Corner& corner) {
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        Engine::Vector2 a = corner(i), b = corner((i + 1) % n);
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

// Whether `p` lies strictly on the inner side of every edge i -> (i + 1) mod n: right of each edge for a
// clockwise outline (`area` below 0), left of each for a counter-clockwise one. An outline without area
// contains nothing.
template <class Corner>
bool Inside(size_t n, const Corner& corner, float area, Engine::Vector2 p) {
    if (area == 0.0f) return false;
    // Every edge i -> (i + 1) mod n, starting with the closing one (n - 1 -> 0).
    Engine::Vector2 a = corner(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Engine::Vector2 b = corner(i);
        Engine::Vector2 d = b - a;
        float cross = d.x * (p.y - a.y) - d.y * (p.x - a.x);
        if (area < 0.0f ? !(cross < 0.0f) : !(cross > 0.0f)) return false;
        a = b;
    }
    return true;
}

} // namespace Tallowmere::Core::ConvexOutline
