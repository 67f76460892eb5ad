#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class Rigidbody2D;
}

namespace Tallowmere::Core {

// Number and angle helpers used across the code base.
class Ext {
public:
    // 1, -1 or 0 (0 also for NaN).
    static int Sign(float x);
    // value clamped to [min(a, b), max(a, b)], whichever order the ends come in.
    static float Clamp(float value, float a, float b);
    static int Clamp(int value, int a, int b);
    // number rounded to `digits` decimals, ties to the even last digit: round(number x 10^digits) /
    // 10^digits, the factor built by multiplying 1 by 10 `digits` times.
    static float Format(float number, int digits);
    // The signed angle in degrees from +x to second - first: positive when that vector's y >= 0, so in
    // (-180, 180]; 0 for a zero vector.
    static float TargetAngle(Engine::Vector2 second, Engine::Vector2 first);
    static float TargetAngle(Engine::Vector3 second, Engine::Vector3 first);
    // (length, 0, 0) turned `angle` degrees about z: (l cos, l sin, 0).
    static Engine::Vector3 LengthdirXY(float length, float angle);
    // (0, 0, length) turned `angle` degrees about y: (l sin, 0, l cos).
    static Engine::Vector3 LengthdirXZ(float length, float angle);
    // (0, length, 0) turned `angle` degrees about x: (0, l cos, l sin).
    static Engine::Vector3 LengthdirYZ(float length, float angle);
    // Moves the 2D body (at its next physics step) to center + (pos - center) turned moveSpeed degrees
    // about z, counter-clockwise for a positive angle. Nothing for an absent body.
    static void CircularMovement(Engine::Rigidbody2D* body2D, Engine::Vector2 pos, Engine::Vector2 center,
                                 float moveSpeed);
    // The point CircularMovement moves to.
    static Engine::Vector2 CircularMovementTarget(Engine::Vector2 pos, Engine::Vector2 center,
                                                  float moveSpeed);
};

} // namespace Tallowmere::Core
