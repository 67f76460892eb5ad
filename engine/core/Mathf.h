#pragma once
// Number helpers with the engine's conventions (degrees, clamped interpolation, rounding halves to even).

#include <cmath>
#include <limits>

namespace Tallowmere::Engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// 0 when both ends are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// t wrapped into [0, length).
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
// The shortest difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
// Critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
bool Approximately(float a, float b);

// A whole number as an int: values beyond the range of int saturate to its limits and NaN reads as 0
// (a plain conversion of those is undefined behaviour).
constexpr int SaturateToInt(double whole) {
    if (!(whole == whole)) return 0;
    if (whole >= 2147483648.0) return std::numeric_limits<int>::max();
    if (whole <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// Rounding halves to even, as the engine does everywhere. The int forms saturate (see SaturateToInt).
float Round(float f);
int RoundToInt(float f);
inline int FloorToInt(float f) {
    return SaturateToInt(std::floor(static_cast<double>(f)));
}
inline int CeilToInt(float f) {
    return SaturateToInt(std::ceil(static_cast<double>(f)));
}
// 1 for zero and positive numbers, -1 for negative ones.
inline float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// Two-dimensional smooth gradient noise, values about 0 to 1, computed in double precision so that
// inputs around 100000 stay smooth. Deterministic. A coordinate that is not finite reads as 0.
float PerlinNoise(double x, double y);

} // namespace Tallowmere::Engine::Mathf
