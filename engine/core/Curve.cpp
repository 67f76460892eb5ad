/*
 * Evaluates keyframed curves and builds common shapes. The constructor sorts the keys and AddKey
 * inserts in place, because Evaluate finds its segment by binary search. The factories only choose
 * tangents; the same cubic then yields a line, a constant or an ease.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

Curve::Curve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void Curve::AddKey(const Keyframe& key) {
    // upper_bound places a new key after those of equal time, as the stable sort does.
    auto it = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys.insert(it, key);
}

void Curve::AddKey(float time, float value) {
    AddKey(Keyframe{time, value, 0.0f, 0.0f});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // `!(time > first)` also catches NaN.
    if (keys.size() == 1 || !(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // An infinite tangent on either side holds k0 until k1's time; it must not reach the products
    // below.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float t = (time - k0.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    // Tangents are slopes per unit of time, while t runs from 0 to 1, hence the scaling by dt.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return Curve({Keyframe{timeStart, valueStart, 0, 0}});
    // From (0, 10) to (2, 20) the slope is 5; halfway, Evaluate gives 5 + 1.25 + 10 - 1.25 = 15.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return Curve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

Curve Curve::Constant(float timeStart, float timeEnd, float value) {
    return Curve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return Curve({Keyframe{timeStart, valueStart, 0, 0}});
    return Curve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

} // namespace Tallowmere::Engine
