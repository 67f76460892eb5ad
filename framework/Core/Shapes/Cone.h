#pragma once

#include "framework/Core/Shapes/Shape.h"

namespace Tallowmere::Core {

// A circular sector: the part of a disc of `Radius` about `Center` within `ConeAngle` / 2 degrees of the
// direction (cos Angle, sin Angle), counter-clockwise from +x. The rim and the two straight edges are
// outside; the centre itself is inside whenever ConeAngle is above 0. A cone of ConeAngle 0 or less
// contains nothing and has no outline.
class Cone final : public Shape {
public:
    float Radius = 1.0f;
    // The full opening, degrees.
    float ConeAngle = 60.0f;
    // Outline points of a full turn.
    static inline int _resolution = 32;

    Cone() = default;
    Cone(Engine::Vector2 center, float angle, float radius, float coneAngle)
        : Radius(radius), ConeAngle(coneAngle) {
        Center = center;
        Angle = angle;
    }

    bool IsInsideArea(Engine::Vector2 point) const override;
    using Shape::PointsInArea;
    void PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                      std::vector<int>& indicies) const override;
    // The centre, then the arc from Angle - ConeAngle / 2 to Angle + ConeAngle / 2 in n equal steps,
    // n = ceil(ConeAngle / 360 x _resolution): n + 2 points in all.
    std::vector<Engine::Vector2> GetCorners() const override;

    static void Reflect(Engine::TypeBuilder<Cone>& t);

private:
    struct Test;
};

} // namespace Tallowmere::Core
