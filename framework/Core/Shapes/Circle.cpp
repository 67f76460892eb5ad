#include "framework/Core/Shapes/Circle.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"

#include <cmath>

namespace Tallowmere::Core {

void Circle::Reflect(Engine::TypeBuilder<Circle>& t) {
    t.Field("Radius", &Circle::Radius);
    t.Field("_resolution", &Circle::_resolution);
}

void Circle::PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                          std::vector<int>& indicies) const {
    Collect(points, inside, indicies, [this](Engine::Vector2 p) { return Contains(p); });
}

std::vector<Engine::Vector2> Circle::GetCorners() const {
    std::vector<Engine::Vector2> corners;
    if (_resolution <= 0) return corners;
    corners.reserve(static_cast<size_t>(_resolution));
    for (int i = 0; i < _resolution; ++i) {
        float phi = 2.0f * Engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(_resolution);
        corners.push_back(Center + Engine::Vector2(std::cos(phi), std::sin(phi)) * Radius);
    }
    return corners;
}

} // namespace Tallowmere::Core
