#include "framework/Core/Shapes/Shape.h"

#include "engine/content/TypeBuilder.h"

#include <stdexcept>

namespace Tallowmere::Core {

void Shape::Reflect(Engine::TypeBuilder<Shape>& t) {
    t.Field("Center", &Shape::Center);
    t.Field("Angle", &Shape::Angle);
}

std::vector<Engine::Vector2> Shape::PointsInArea(std::span<const Engine::Vector2> points,
                                                 std::vector<int>& indicies) const {
    std::vector<Engine::Vector2> inside;
    PointsInArea(points, inside, indicies);
    return inside;
}

bool Shape::IsOverlapping(const Shape&) const {
    throw std::logic_error("Shape::IsOverlapping is not implemented");
}

std::vector<Shape*> Shape::OverlapingShapes(const Shape&) const {
    throw std::logic_error("Shape::OverlapingShapes is not implemented");
}

bool Shape::ContainsPoint(std::span<const Engine::Vector2> polyPoints, Engine::Vector2 p) {
    bool inside = false;
    const size_t n = polyPoints.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Engine::Vector2& a = polyPoints[i];
        const Engine::Vector2& b = polyPoints[j];
        // The first test keeps the division away from horizontal edges (a.y == b.y never passes it).
        if (((p.y >= a.y && p.y < b.y) || (p.y < a.y && p.y >= b.y)) &&
            p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace Tallowmere::Core
