#pragma once

#include "engine/core/MathTypes.h"

#include <array>
#include <span>
#include <vector>

namespace Tallowmere::Core {

// Number helpers: rounding to a factor, points on circles and ellipses, ratios, grids and spreads of
// directions.
class MathfExtensions {
public:
    // round-half-even(value / factor) x factor
    static float RoundToMultiplesOfFactor(float value, float factor);
    // (cos, sin)
    static Engine::Vector2 GetUnitVectorByAngle(float angleRad);
    // (radia.x cos, radia.y sin)
    static Engine::Vector2 GetPointOnEllipseWithAngle(Engine::Vector2 radia, float angleRad);
    // Draws x then y uniformly in [-1, 1] until x^2 + y^2 <= 1.
    static Engine::Vector2 GetRandomPointInUnitCircle();
    // (v - a) / (b - a); 0 when a and b are equal.
    static float InverseLerpUnclamped(float a, float b, float v);
    // v mapped from [fromMin, fromMax] onto [toMin, toMax] (unclamped); toMin for an empty from-range.
    static float Map(float v, float fromMin, float fromMax, float toMin, float toMax);
    // Each power divided by their sum; all zeros when the sum is 0.
    static std::vector<float> ConvertToPercents(std::span<const float> powers);
    // Splits a whole number by ratios: the floor of each share, then one more to each entry, in index
    // order, whose share is not below its count / total, until the remainder is used up (10 by 1, 1, 1
    // gives 4, 3, 3). When no entry qualifies the rest goes round in index order; no ratios, no counts.
    static std::vector<int> ApproximateRatios(int total, std::span<const float> ratios);
    // The grid (a, b) with a x b >= n cells that best trades spare cells against the distance of a / b
    // from targetRatio (weight errorCombineRatio on the ratio); (0, 0) when no grid qualifies.
    static Engine::Vector2Int GetClosestIntegerFactors(int n, float targetRatio, float errorCombineRatio);
    // `count` unit directions spread over a spherical cap around +z along a Fibonacci spiral; empty for
    // a count of 0 or less.
    static std::vector<Engine::Vector3> GetDirectionsOnUnitSphere(int count, float percent);
    // The eight corners around center + offset, half of size away on each axis, in the sign order
    // (-,-,-), (-,-,+), (-,+,-), (+,-,-), (-,+,+), (+,-,+), (+,+,-), (+,+,+).
    static std::array<Engine::Vector3, 8> CalculateCubeCorners(Engine::Vector3 center, Engine::Vector3 size,
                                                               Engine::Vector3 offset);
};

} // namespace Tallowmere::Core
