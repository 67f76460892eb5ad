#include "framework/Core/Helpers/Ext.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Core {

using Engine::Vector2;
using Engine::Vector3;
namespace Mathf = Engine::Mathf;

int Ext::Sign(float x) {
    if (x > 0.0f) return 1;
    if (x < 0.0f) return -1;
    return 0;
}

float Ext::Clamp(float value, float a, float b) {
    return Mathf::Clamp(value, std::min(a, b), std::max(a, b));
}

int Ext::Clamp(int value, int a, int b) {
    return Mathf::Clamp(value, std::min(a, b), std::max(a, b));
}

float Ext::Format(float number, int digits) {
    float m = 1.0f;
    for (int i = 0; i < digits; ++i)
        m *= 10.0f;
    return Mathf::Round(number * m) / m;
}

float Ext::TargetAngle(Vector2 second, Vector2 first) {
    Vector2 d = second - first;
    if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
    // atan2 of |y| keeps a y of -0 on the positive side, as "y >= 0" asks.
    float unsignedAngle = std::atan2(std::fabs(d.y), d.x) * Mathf::Rad2Deg;
    return d.y >= 0.0f ? unsignedAngle : -unsignedAngle;
}

float Ext::TargetAngle(Vector3 second, Vector3 first) {
    return TargetAngle(Vector2(second.x, second.y), Vector2(first.x, first.y));
}

Vector3 Ext::LengthdirXY(float length, float angle) {
    float r = angle * Mathf::Deg2Rad;
    return {length * std::cos(r), length * std::sin(r), 0.0f};
}

Vector3 Ext::LengthdirXZ(float length, float angle) {
    float r = angle * Mathf::Deg2Rad;
    return {length * std::sin(r), 0.0f, length * std::cos(r)};
}

Vector3 Ext::LengthdirYZ(float length, float angle) {
    float r = angle * Mathf::Deg2Rad;
    return {0.0f, length * std::cos(r), length * std::sin(r)};
}

} // namespace Tallowmere::Core
