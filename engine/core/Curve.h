#pragma once
// An authored keyframed function of one float: cubic Hermite between keys, clamped outside the first
// and last key. An infinite tangent holds the value (a step). Evaluated in single precision.

#include <vector>

namespace Tallowmere::Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class Curve {
public:
    std::vector<Keyframe> keys;

    Curve() = default;
    explicit Curve(std::vector<Keyframe> k);

    // An empty curve gives 0, a single key its value.
    float Evaluate(float time) const;
    // Keeps keys sorted by time.
    void AddKey(const Keyframe& key);
    void AddKey(float time, float value);
    int Length() const { return static_cast<int>(keys.size()); }

    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Curve Constant(float timeStart, float timeEnd, float value);
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    friend bool operator==(const Curve&, const Curve&) = default;
};

} // namespace Tallowmere::Engine
