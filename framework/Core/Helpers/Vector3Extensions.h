#pragma once

#include "engine/core/MathTypes.h"

#include <span>
#include <vector>

namespace Tallowmere::Core {

// Small operations on 3-vectors: component edits, nearest points, lines and random vectors.
class Vector3Extensions {
public:
    // A three-dimensional array indexed [i][j][k].
    using Grid = std::vector<std::vector<std::vector<Engine::Vector3>>>;

    static Engine::Vector3 WithX(Engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static Engine::Vector3 WithY(Engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static Engine::Vector3 WithZ(Engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    // (x, z)
    static Engine::Vector2 FromXZ(Engine::Vector3 v) { return {v.x, v.z}; }
    // (y, z)
    static Engine::Vector2 FromYZ(Engine::Vector3 v) { return {v.y, v.z}; }

    // The nearest point by squared distance; among equal distances the first stays. With no points the
    // query point itself and index -1.
    static Engine::Vector3 FindClosest(Engine::Vector3 point, std::span<const Engine::Vector3> points);
    static Engine::Vector3 FindClosest(Engine::Vector3 point, std::span<const Engine::Vector3> points,
                                       int& index);
    // The (i, j, k) index of the nearest element; ties keep the first in i, then j, then k order.
    // (-1, -1, -1) for an empty grid, with an infinite distance.
    static Engine::Vector3Int FindClosest(Engine::Vector3 point, const Grid& grid);
    // `distance` receives the distance to the nearest element.
    static Engine::Vector3Int FindClosest(Engine::Vector3 point, const Grid& grid, float& distance);

    static Engine::Vector3 ElementwiseMultiplication(Engine::Vector3 a, Engine::Vector3 b) { return a * b; }
    static Engine::Vector3 Abs(Engine::Vector3 v);
    static Engine::Vector3 MaxComponent(Engine::Vector3 a, Engine::Vector3 b);
    static Engine::Vector3 MinComponent(Engine::Vector3 a, Engine::Vector3 b);

    // Each component a uniform float in [min, max], drawn x, y, z.
    static Engine::Vector3 GetRandomVector3(float min, float max);
    // Each component uniform between the components of a and b, drawn x, y, z.
    static Engine::Vector3 GetRandomVectorInBetween(Engine::Vector3 a, Engine::Vector3 b);

    // ((b - a) . (v - a)) / |b - a|^2, unclamped / clamped to [0, 1]; 0 when a and b are equal.
    static float InverseLerpUnclamped(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 v);
    static float InverseLerp(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 v);

    // |(linePoint - point) x unit(lineDirection)|
    static float DistanceToLine(Engine::Vector3 point, Engine::Vector3 linePoint,
                                Engine::Vector3 lineDirection);
    // The same distance, negative when up . ((linePoint - point) x unit(lineDirection)) < 0.
    static float SignedDistanceToLine(Engine::Vector3 point, Engine::Vector3 linePoint,
                                      Engine::Vector3 lineDirection, Engine::Vector3 up);
    // axis x (point . axis), the axis normalised first unless isNormalized.
    static Engine::Vector3 NearestPointOnAxis(Engine::Vector3 axisDirection, Engine::Vector3 point,
                                              bool isNormalized = false);
    // pointOnLine + dir x ((point - pointOnLine) . dir), dir normalised first unless isNormalized.
    static Engine::Vector3 NearestPointOnLine(Engine::Vector3 lineDirection, Engine::Vector3 point,
                                              Engine::Vector3 pointOnLine, bool isNormalized = false);
    // The crossing of two lines when they are coplanar and not parallel; otherwise the zero vector and
    // false.
    static bool LineLineIntersection(Engine::Vector3& intersection, Engine::Vector3 linePoint1,
                                     Engine::Vector3 lineDirection1, Engine::Vector3 linePoint2,
                                     Engine::Vector3 lineDirection2);
    // The length of the polyline through the points in order (0 for fewer than two).
    static float CalculateDistanceBetweenPoints(std::span<const Engine::Vector3> points);
};

} // namespace Tallowmere::Core
