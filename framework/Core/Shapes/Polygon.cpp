#include "framework/Core/Shapes/Polygon.h"

#include "framework/Core/Shapes/ConvexOutline.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"

#include <cmath>

namespace Tallowmere::Core {

void Polygon::Reflect(Engine::TypeBuilder<Polygon>& t) {
    t.Field("Offsets", &Polygon::Offsets);
}

namespace {

// Vector2Extensions::Rotate with its cosine and sine computed once for all corners.
struct Placement {
    Engine::Vector2 center;
    float c, s;
    Placement(Engine::Vector2 center_, float degrees)
        : center(center_), c(std::cos(degrees * Engine::Mathf::Deg2Rad)),
          s(std::sin(degrees * Engine::Mathf::Deg2Rad)) {}
    Engine::Vector2 operator()(Engine::Vector2 v) const {
        return center + Engine::Vector2(-v.x * c - v.y * s, v.x * s - v.y * c);
    }
};

} // namespace

bool Polygon::IsInsideArea(Engine::Vector2 point) const {
    const Placement place(Center, Angle);
    auto corner = [&](size_t i) { return place(Offsets[i]); };
    const size_t n = Offsets.size();
    return ConvexOutline::Inside(n, corner, ConvexOutline::SignedArea(n, corner), point);
}

void Polygon::PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                           std::vector<int>& indicies) const {
    const Placement place(Center, Angle);
    m_corners.clear();
    for (const Engine::Vector2& offset : Offsets)
        m_corners.push_back(place(offset));
    const std::vector<Engine::Vector2>& c = m_corners;
    auto corner = [&c](size_t i) { return c[i]; };
    const size_t n = c.size();
    const float area = ConvexOutline::SignedArea(n, corner);
    Collect(points, inside, indicies,
            [&](Engine::Vector2 p) { return ConvexOutline::Inside(n, corner, area, p); });
}

std::vector<Engine::Vector2> Polygon::GetCorners() const {
    const Placement place(Center, Angle);
    std::vector<Engine::Vector2> corners;
    corners.reserve(Offsets.size());
    for (const Engine::Vector2& offset : Offsets)
        corners.push_back(place(offset));
    return corners;
}

} // namespace Tallowmere::Core
