#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Core {

// A straight line through two points in slope form (y = A x + B) with its direction: which side of a
// boundary a point lies on.
//
// IsLeftOfLine keeps its historical name but answers for the right-hand side: it is true when the point
// lies strictly on the right of the direction p1 -> p2 (y up), the side the shapes' outlines count as
// inside when they run clockwise. A vertical line has no slope form (A and B are not finite numbers and
// Evaulate gives no number); IsLeftOfLine still answers for it, from the direction.
class Line {
public:
    // Slope and intercept.
    float A = 0.0f;
    float B = 0.0f;
    // Unit direction from p1 to p2; zero when the points are 0.00001 or less apart.
    Engine::Vector2 Direction{0.0f};

    Line() = default;
    Line(Engine::Vector2 p1, Engine::Vector2 p2);

    float Evaulate(float x) const { return A * x + B; }
    // Strictly right of the direction (see above); false for a line of two equal points.
    bool IsLeftOfLine(Engine::Vector2 p) const;

private:
    Engine::Vector2 m_origin{0.0f};
};

} // namespace Tallowmere::Core
