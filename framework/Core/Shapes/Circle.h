#pragma once

#include "framework/Core/Shapes/Shape.h"

namespace Tallowmere::Core {

// A disc of `Radius` about `Center`; a point on the rim is outside. Its outline has `_resolution` points.
class Circle final : public Shape {
public:
    float Radius = 1.0f;
    int _resolution = 32;

    Circle() = default;
    Circle(Engine::Vector2 center, float radius) : Radius(radius) { Center = center; }

    bool IsInsideArea(Engine::Vector2 point) const override { return Contains(point); }
    using Shape::PointsInArea;
    void PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                      std::vector<int>& indicies) const override;
    // Center + (cos, sin)(2 pi i / _resolution) x Radius for i = 0 .. _resolution - 1; none when
    // _resolution is 0 or less.
    std::vector<Engine::Vector2> GetCorners() const override;

    static void Reflect(Engine::TypeBuilder<Circle>& t);

private:
    bool Contains(Engine::Vector2 point) const {
        Engine::Vector2 d = Center - point;
        return d.x * d.x + d.y * d.y < Radius * Radius;
    }
};

} // namespace Tallowmere::Core
