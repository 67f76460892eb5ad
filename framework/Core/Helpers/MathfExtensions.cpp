#include "framework/Core/Helpers/MathfExtensions.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace Tallowmere::Core {

using Engine::Vector2;
using Engine::Vector3;
namespace Mathf = Engine::Mathf;

float MathfExtensions::RoundToMultiplesOfFactor(float value, float factor) {
    return Mathf::Round(value / factor) * factor;
}

Vector2 MathfExtensions::GetUnitVectorByAngle(float angleRad) {
    return {std::cos(angleRad), std::sin(angleRad)};
}

Vector2 MathfExtensions::GetPointOnEllipseWithAngle(Vector2 radia, float angleRad) {
    return {radia.x * std::cos(angleRad), radia.y * std::sin(angleRad)};
}

Vector2 MathfExtensions::GetRandomPointInUnitCircle() {
    while (true) {
        float x = Engine::Random::Range(-1.0f, 1.0f);
        float y = Engine::Random::Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

float MathfExtensions::InverseLerpUnclamped(float a, float b, float v) {
    // Equal ends would divide by zero; the engine's inverse lerp answers 0 there.
    if (a == b) return 0.0f;
    return (v - a) / (b - a);
}

float MathfExtensions::Map(float v, float fromMin, float fromMax, float toMin, float toMax) {
    return InverseLerpUnclamped(fromMin, fromMax, v) * (toMax - toMin) + toMin;
}

std::vector<float> MathfExtensions::ConvertToPercents(std::span<const float> powers) {
    float sum = 0.0f;
    for (float p : powers)
        sum += p;
    std::vector<float> percents(powers.size(), 0.0f);
    if (sum == 0.0f) return percents;
    for (size_t i = 0; i < powers.size(); ++i)
        percents[i] = powers[i] / sum;
    return percents;
}

std::vector<int> MathfExtensions::ApproximateRatios(int total, std::span<const float> ratios) {
    std::vector<float> p = ConvertToPercents(ratios);
    std::vector<int> counts(p.size(), 0);
    int given = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        counts[i] = static_cast<int>(std::floor(p[i] * static_cast<float>(total)));
        given += counts[i];
    }
    int remainder = total - given;
    while (remainder > 0 && !counts.empty()) {
        bool gave = false;
        for (size_t i = 0; i < p.size() && remainder > 0; ++i) {
            if (!(p[i] < static_cast<float>(counts[i]) / static_cast<float>(total))) {
                ++counts[i];
                --remainder;
                gave = true;
            }
        }
        // A walk in which no entry qualifies (all ratios 0, a negative total) would repeat forever; the
        // rest then goes round in index order, so the counts still add up to the total.
        for (size_t i = 0; !gave && i < counts.size() && remainder > 0; ++i) {
            ++counts[i];
            --remainder;
        }
    }
    return counts;
}

Engine::Vector2Int MathfExtensions::GetClosestIntegerFactors(int n, float targetRatio,
                                                             float errorCombineRatio) {
    Engine::Vector2Int best(0, 0);
    float bestCost = std::numeric_limits<float>::infinity();
    const double root = std::sqrt(static_cast<double>(n < 0 ? 0 : n));
    const float w = errorCombineRatio;
    const float cells = static_cast<float>(n);
    for (int a = 0; a <= root; ++a) {
        for (int b = n; b >= root; --b) {
            long long area = static_cast<long long>(a) * b;
            if (area < n) continue;
            float spare = (static_cast<float>(area) - cells) / cells;
            float ratioError =
                std::fabs(static_cast<float>(a) / static_cast<float>(b) - targetRatio) / targetRatio;
            float cost = (1.0f - w) * spare + w * ratioError;
            if (cost <= bestCost) {
                bestCost = cost;
                best = {a, b};
            }
        }
    }
    return best;
}

std::vector<Vector3> MathfExtensions::GetDirectionsOnUnitSphere(int count, float percent) {
    std::vector<Vector3> directions;
    if (count <= 0) return directions;
    directions.reserve(static_cast<size_t>(count));
    const float cap = (2.0f * percent + 1.0f) * static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        float theta = std::acos(1.0f - 2.0f * static_cast<float>(i) / cap);
        float phi = static_cast<float>(i) * 10.166408f;
        directions.emplace_back(std::cos(phi) * std::sin(theta), std::sin(phi) * std::sin(theta),
                                std::cos(theta));
    }
    return directions;
}

std::array<Vector3, 8> MathfExtensions::CalculateCubeCorners(Vector3 center, Vector3 size, Vector3 offset) {
    static constexpr float kSigns[8][3] = {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1},
                                           {-1, 1, 1},   {1, -1, 1},  {1, 1, -1},  {1, 1, 1}};
    Vector3 c = center + offset;
    Vector3 h = size / 2.0f;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = c + Vector3(kSigns[i][0] * h.x, kSigns[i][1] * h.y, kSigns[i][2] * h.z);
    return corners;
}

} // namespace Tallowmere::Core
