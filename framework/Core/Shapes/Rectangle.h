#pragma once

#include "framework/Core/Shapes/Shape.h"

#include <array>

namespace Tallowmere::Core {

// A rectangle of `Dimensions` about `Center`, turned by `Angle` with the program-wide 2D rotation
// (Vector2Extensions::Rotate: clockwise, then a half turn). A point on an edge is outside.
class Rectangle final : public Shape {
public:
    Engine::Vector2 Dimensions{1.0f, 1.0f};

    Rectangle() = default;
    Rectangle(Engine::Vector2 center, Engine::Vector2 dimensions, float angle) : Dimensions(dimensions) {
        Center = center;
        Angle = angle;
    }

    // Half the dimensions.
    Engine::Vector2 Extents() const { return Dimensions * 0.5f; }

    bool IsInsideArea(Engine::Vector2 point) const override;
    using Shape::PointsInArea;
    void PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                      std::vector<int>& indicies) const override;
    // Center + Rotate((hx, hy)), Center + Rotate((hx, -hy)), Center - Rotate((hx, hy)),
    // Center - Rotate((hx, -hy)) with (hx, hy) = Extents(): at angle 0 (-hx, -hy), (-hx, hy), (hx, hy),
    // (hx, -hy) from the centre, clockwise.
    std::vector<Engine::Vector2> GetCorners() const override;

    static void Reflect(Engine::TypeBuilder<Rectangle>& t);

private:
    std::array<Engine::Vector2, 4> Corners() const;
};

} // namespace Tallowmere::Core
