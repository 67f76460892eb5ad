#include "framework/Core/Shapes/Rectangle.h"

#include "framework/Core/Helpers/Vector2Extensions.h"
#include "framework/Core/Shapes/ConvexOutline.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void Rectangle::Reflect(Engine::TypeBuilder<Rectangle>& t) {
    t.Field("Dimensions", &Rectangle::Dimensions);
}

std::array<Engine::Vector2, 4> Rectangle::Corners() const {
    Engine::Vector2 h = Extents();
    Engine::Vector2 a = Vector2Extensions::Rotate({h.x, h.y}, Angle);
    Engine::Vector2 b = Vector2Extensions::Rotate({h.x, -h.y}, Angle);
    return {Center + a, Center + b, Center - a, Center - b};
}

bool Rectangle::IsInsideArea(Engine::Vector2 point) const {
    const std::array<Engine::Vector2, 4> c = Corners();
    auto corner = [&c](size_t i) { return c[i]; };
    return ConvexOutline::Inside(4, corner, ConvexOutline::SignedArea(4, corner), point);
}

void Rectangle::PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                             std::vector<int>& indicies) const {
    const std::array<Engine::Vector2, 4> c = Corners();
    auto corner = [&c](size_t i) { return c[i]; };
    const float area = ConvexOutline::SignedArea(4, corner);
    Collect(points, inside, indicies,
            [&](Engine::Vector2 p) { return ConvexOutline::Inside(4, corner, area, p); });
}

std::vector<Engine::Vector2> Rectangle::GetCorners() const {
    const std::array<Engine::Vector2, 4> c = Corners();
    return {c.begin(), c.end()};
}

} // namespace Tallowmere::Core
