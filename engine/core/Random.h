#pragma once
// The game's one random generator (xorshift128), seedable so that runs repeat exactly.

#include "engine/core/MathTypes.h"

#include <cstdint>

namespace Tallowmere::Engine {

class Random {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
    };

    static void InitState(uint32_t seed);
    static State GetState();
    static void SetState(const State& state);

    // Uniform in the closed range [0, 1].
    static float Value();
    // Uniform float in the closed range [min, max].
    static float Range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Vector2 InsideUnitCircle();
    static Quaternion Rotation();
    // Raw 32 random bits.
    static uint32_t NextUInt();
};

} // namespace Tallowmere::Engine
