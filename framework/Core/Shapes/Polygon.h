#pragma once

#include "framework/Core/Shapes/Shape.h"

#include <utility>

namespace Tallowmere::Core {

// A convex polygon: corner offsets from `Center`, turned by `Angle` with the program-wide 2D rotation
// (Vector2Extensions::Rotate: clockwise, then a half turn), so an offset (1, 0) at angle 0 is the corner
// Center + (-1, 0). The corners may run either way round; a point on an edge is outside, and a polygon
// of fewer than three corners (or of corners on one line) contains nothing.
class Polygon final : public Shape {
public:
    std::vector<Engine::Vector2> Offsets;

    Polygon() = default;
    Polygon(Engine::Vector2 center, std::vector<Engine::Vector2> offsets, float angle)
        : Offsets(std::move(offsets)) {
        Center = center;
        Angle = angle;
    }

    bool IsInsideArea(Engine::Vector2 point) const override;
    using Shape::PointsInArea;
    void PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                      std::vector<int>& indicies) const override;
    // Center + Rotate(offset, Angle) for each offset, in order.
    std::vector<Engine::Vector2> GetCorners() const override;

    static void Reflect(Engine::TypeBuilder<Polygon>& t);

private:
    // The corners of the last PointsInArea, kept to reuse their memory (main thread only).
    mutable std::vector<Engine::Vector2> m_corners;
};

} // namespace Tallowmere::Core
