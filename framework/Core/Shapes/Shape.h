#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/MathTypes.h"

#include <span>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A two-dimensional area (circle, rectangle, cone, convex polygon) in the gameplay plane, authored as a
// data asset and shared by its users: which entities a skill reaches, where a trap bites. Coordinates are
// world units in the plane (DimensionConverter flattens world positions), angles degrees.
//
//     auto* area = Engine::LoadAsset<Cone>("skills/cleave-area.json");
//     area->Center = DimensionConverter::ConvertToFW2D(caster->Position());
//     area->Angle = facingDegrees;
//     area->PointsInArea(positions, inside, indices);   // the caller's lists, refilled
//
// Every inside test is strict: a point on the outline is outside.
class Shape : public Engine::DataAsset {
public:
    Engine::Vector2 Center{0.0f};
    float Angle = 0.0f;

    virtual bool IsInsideArea(Engine::Vector2 point) const = 0;
    // The points that are inside, in input order; `indicies` receives the position of each in `points`.
    std::vector<Engine::Vector2> PointsInArea(std::span<const Engine::Vector2> points,
                                              std::vector<int>& indicies) const;
    // The same into the caller's lists (cleared first): allocates nothing once their capacity suffices.
    virtual void PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                              std::vector<int>& indicies) const = 0;
    // Not supported by any shape: both throw std::logic_error.
    virtual bool IsOverlapping(const Shape& shape) const;
    virtual std::vector<Shape*> OverlapingShapes(const Shape& shape) const;
    // Outline points (see each shape).
    virtual std::vector<Engine::Vector2> GetCorners() const = 0;
    // Editor drawing; nothing here.
    virtual void GizmosDrawShape() const {}

    // Even-odd containment of `p` in the polygon `polyPoints` (any winding, also concave).
    static bool ContainsPoint(std::span<const Engine::Vector2> polyPoints, Engine::Vector2 p);

    static void Reflect(Engine::TypeBuilder<Shape>& t);

protected:
    // The tight loop every shape's PointsInArea runs, over its own non-virtual inside test.
    template <class Test>
    static void Collect(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                        std::vector<int>& indicies, const Test& test) {
        inside.clear();
        indicies.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            if (test(points[i])) {
                inside.push_back(points[i]);
                indicies.push_back(static_cast<int>(i));
            }
        }
    }
};

} // namespace Tallowmere::Core
