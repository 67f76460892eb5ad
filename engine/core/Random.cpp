#include "engine/core/Random.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

namespace {

// The local static is built on first use, so draws work even before InitState is called.
Random::State& Current() {
    static Random::State state = [] {
        Random::State s{};
        uint32_t seed = 0;
        // Same expansion as InitState(0).
        s.s0 = seed;
        s.s1 = s.s0 * 1812433253u + 1u;
        s.s2 = s.s1 * 1812433253u + 1u;
        s.s3 = s.s2 * 1812433253u + 1u;
        return s;
    }();
    return state;
}

} // namespace

void Random::InitState(uint32_t seed) {
    State& s = Current();
    s.s0 = seed;
    // The added 1 gives seed 0 a non-zero second word; the xorshift step could never leave an
    // all-zero state.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
}

Random::State Random::GetState() {
    return Current();
}
void Random::SetState(const State& state) {
    Current() = state;
}

uint32_t Random::NextUInt() {
    State& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::Value() {
    // 23 random bits over 2^23 - 1 reach both ends of [0, 1].
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    float t = Value();
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    // An empty range returns without consuming a draw.
    if (max <= min) return min;
    // The 64-bit subtraction avoids int overflow for wide ranges. Range(3, 7) has a span of 4 and
    // yields 3 to 6.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(NextUInt() % span));
}

Vector3 Random::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z gives no crowding at
    // the poles.
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(a), r * std::sin(a), z);
}

Vector3 Random::InsideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root keeps the density even.
    return OnUnitSphere() * std::cbrt(Value());
}

Vector2 Random::InsideUnitCircle() {
    float a = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius; without the root, points would bunch at the
    // centre.
    float r = std::sqrt(Value());
    return Vector2(r * std::cos(a), r * std::sin(a));
}

Quaternion Random::Rotation() {
    // Uniform over rotations (Shoemake).
    float u1 = Value();
    float u2 = Range(0.0f, 2.0f * Mathf::PI);
    float u3 = Range(0.0f, 2.0f * Mathf::PI);
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

} // namespace Tallowmere::Engine
