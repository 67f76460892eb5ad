/*
 * Turns 2-vectors, draws random numbers from a vector read as a range, and searches a list for the
 * nearest point.
 */
#include "framework/Core/Helpers/Vector2Extensions.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace Tallowmere::Core {

using Engine::Vector2;

Vector2 Vector2Extensions::Rotate(Vector2 v, float degrees) {
    float theta = degrees * Engine::Mathf::Deg2Rad;
    float c = std::cos(theta);
    float s = std::sin(theta);
    // For (1, 0) and 90 degrees, c is 0 and s is 1, which gives (0, 1).
    return {-v.x * c - v.y * s, v.x * s - v.y * c};
}

float Vector2Extensions::GetRandomBetween(Vector2 v) {
    return Engine::Random::Range(v.x, v.y);
}

int Vector2Extensions::GetRandomBetween(Engine::Vector2Int v) {
    return Engine::Random::Range(v.x, v.y);
}

Vector2 Vector2Extensions::FindClosest(Vector2 point, std::span<const Vector2> points) {
    int index = -1;
    return FindClosest(point, points, index);
}

Vector2 Vector2Extensions::FindClosest(Vector2 point, std::span<const Vector2> points, int& index) {
    index = -1;
    Vector2 closest = point;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 d = points[i] - point;
        float distance = d.x * d.x + d.y * d.y;
        // The strict comparison keeps the earlier of two equal points. Squared distances order
        // points as true distances do, so no root is needed.
        if (distance < best) {
            best = distance;
            closest = points[i];
            index = static_cast<int>(i);
        }
    }
    return closest;
}

} // namespace Tallowmere::Core
