#include "framework/Core/Shapes/Line.h"

#include <cmath>

namespace Tallowmere::Core {

Line::Line(Engine::Vector2 p1, Engine::Vector2 p2) : m_origin(p1) {
    A = (p2.y - p1.y) / (p2.x - p1.x);
    B = p1.y - p1.x * A;
    Engine::Vector2 d = p2 - p1;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    Direction = length > 0.00001f ? d / length : Engine::Vector2(0.0f);
}

bool Line::IsLeftOfLine(Engine::Vector2 p) const {
    if (std::isfinite(A) && std::isfinite(B)) return Direction.x * (Evaulate(p.x) - p.y) > 0.0f;
    // Vertical: the same side from the direction; Direction.x x (A x + B - y) equals -(d x (p - p1)) / |d|
    // wherever the slope form exists.
    Engine::Vector2 v = p - m_origin;
    return Direction.x * v.y - Direction.y * v.x < 0.0f;
}

} // namespace Tallowmere::Core
