/*
 * Works out nearest points, componentwise results, random vectors and line geometry from its
 * arguments alone, keeping no state between calls. The short search overloads pass a throwaway
 * output to the full ones, and the clamped interpolation builds on the unclamped one. The line
 * functions rest on two products: the cross product with a unit direction gives the distance from
 * a line, the dot product gives the position along it.
 */
#include "framework/Core/Helpers/Vector3Extensions.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/VectorMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tallowmere::Core {

using Engine::Vector3;
namespace Vec = Engine::Vec;

Vector3 Vector3Extensions::FindClosest(Vector3 point, std::span<const Vector3> points) {
    int index = -1;
    return FindClosest(point, points, index);
}

Vector3 Vector3Extensions::FindClosest(Vector3 point, std::span<const Vector3> points, int& index) {
    index = -1;
    Vector3 closest = point;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
        float distance = Vec::SqrMagnitude(points[i] - point);
        if (distance < best) {
            best = distance;
            closest = points[i];
            index = static_cast<int>(i);
        }
    }
    return closest;
}

Engine::Vector3Int Vector3Extensions::FindClosest(Vector3 point, const Grid& grid) {
    float distance = 0.0f;
    return FindClosest(point, grid, distance);
}

Engine::Vector3Int Vector3Extensions::FindClosest(Vector3 point, const Grid& grid, float& distance) {
    Engine::Vector3Int index(-1, -1, -1);
    float best = std::numeric_limits<float>::infinity();
    // Each level is bounded by its own size, so rows of different lengths and empty rows are fine.
    for (size_t i = 0; i < grid.size(); ++i) {
        for (size_t j = 0; j < grid[i].size(); ++j) {
            for (size_t k = 0; k < grid[i][j].size(); ++k) {
                float d = Vec::SqrMagnitude(grid[i][j][k] - point);
                if (d < best) {
                    best = d;
                    index = {static_cast<int>(i), static_cast<int>(j), static_cast<int>(k)};
                }
            }
        }
    }
    // The search compares squares and takes the root once here. With no elements best is still
    // infinity, and so is its root.
    distance = std::sqrt(best);
    return index;
}

Vector3 Vector3Extensions::Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 Vector3Extensions::MaxComponent(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3Extensions::MinComponent(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3Extensions::GetRandomVector3(float min, float max) {
    // Three separate draws make the components independent of each other; their order decides
    // which component gets which number of the random sequence.
    float x = Engine::Random::Range(min, max);
    float y = Engine::Random::Range(min, max);
    float z = Engine::Random::Range(min, max);
    return {x, y, z};
}

Vector3 Vector3Extensions::GetRandomVectorInBetween(Vector3 a, Vector3 b) {
    float x = Engine::Random::Range(a.x, b.x);
    float y = Engine::Random::Range(a.y, b.y);
    float z = Engine::Random::Range(a.z, b.z);
    return {x, y, z};
}

float Vector3Extensions::InverseLerpUnclamped(Vector3 a, Vector3 b, Vector3 v) {
    Vector3 ab = b - a;
    float lengthSquared = Vec::Dot(ab, ab);
    // Equal ends have no direction to measure along; the engine's number form answers 0 there too,
    // where the plain quotient would be NaN.
    if (lengthSquared == 0.0f) return 0.0f;
    // With a = (0, 0, 0), b = (10, 0, 0) and v = (15, 3, 0) this is 150 / 100 = 1.5, which
    // InverseLerp cuts to 1. The sideways 3 has no effect, because only the part of v along ab
    // counts.
    return Vec::Dot(ab, v - a) / lengthSquared;
}

float Vector3Extensions::InverseLerp(Vector3 a, Vector3 b, Vector3 v) {
    return Engine::Mathf::Clamp01(InverseLerpUnclamped(a, b, v));
}

float Vector3Extensions::DistanceToLine(Vector3 point, Vector3 linePoint, Vector3 lineDirection) {
    // With a unit direction the cross product's length is the perpendicular distance. For the
    // point (0, 3, 0) and the x axis through the origin the cross product is (0, 0, 3), so the
    // distance is 3.
    return Vec::Magnitude(Vec::Cross(linePoint - point, Vec::Normalized(lineDirection)));
}

float Vector3Extensions::SignedDistanceToLine(Vector3 point, Vector3 linePoint, Vector3 lineDirection,
                                              Vector3 up) {
    Vector3 cross = Vec::Cross(linePoint - point, Vec::Normalized(lineDirection));
    float distance = Vec::Magnitude(cross);
    // The sign tells the side as seen along up: a cross product of (0, 0, 3) gives 3 for up = (0,
    // 0, 1) and -3 for up = (0, 0, -1). A dot product of exactly 0 counts as positive.
    return Vec::Dot(up, cross) < 0.0f ? -distance : distance;
}

// The axis runs through the origin. Pass isNormalized only for a unit vector, since the direction
// enters the result twice: (2, 0, 0) passed as normalised with the point (3, 4, 0) gives (12, 0,
// 0) instead of (3, 0, 0).
Vector3 Vector3Extensions::NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized) {
    if (!isNormalized) axisDirection = Vec::Normalized(axisDirection);
    return axisDirection * Vec::Dot(point, axisDirection);
}

Vector3 Vector3Extensions::NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                              bool isNormalized) {
    if (!isNormalized) lineDirection = Vec::Normalized(lineDirection);
    // The offset is measured from pointOnLine and added back afterwards, so the line need not pass
    // through the origin.
    return pointOnLine + lineDirection * Vec::Dot(point - pointOnLine, lineDirection);
}

bool Vector3Extensions::LineLineIntersection(Vector3& intersection, Vector3 linePoint1,
                                             Vector3 lineDirection1, Vector3 linePoint2,
                                             Vector3 lineDirection2) {
    Vector3 w = linePoint2 - linePoint1;
    Vector3 c = Vec::Cross(lineDirection1, lineDirection2);
    float planarFactor = Vec::Dot(w, c);
    float crossSquared = Vec::SqrMagnitude(c);
    // The first test asks whether the lines share a plane, the second whether they are far enough
    // from parallel to divide by crossSquared. The directions are used as given, so their lengths
    // weigh in both limits.
    if (std::fabs(planarFactor) < 0.0001f && crossSquared > 0.0001f) {
        // s counts in lengths of lineDirection1. For a line from (0, 0, 0) along (1, 0, 0) and one
        // from (2, -1, 0) along (0, 1, 0), c is (0, 0, 1) and s is 2, so they cross at (2, 0, 0).
        float s = Vec::Dot(Vec::Cross(w, lineDirection2), c) / crossSquared;
        intersection = linePoint1 + lineDirection1 * s;
        return true;
    }
    intersection = Vector3(0.0f);
    return false;
}

float Vector3Extensions::CalculateDistanceBetweenPoints(std::span<const Vector3> points) {
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
        total += Vec::Distance(points[i - 1], points[i]);
    return total;
}

} // namespace Tallowmere::Core
