#pragma once

#include "engine/core/MathTypes.h"

#include <span>

namespace Tallowmere::Core {

// Small operations on 2-vectors used across the code base.
class Vector2Extensions {
public:
    static Engine::Vector2 WithX(Engine::Vector2 v, float x) { return {x, v.y}; }
    static Engine::Vector2 WithY(Engine::Vector2 v, float y) { return {v.x, y}; }
    // (x, 0, y)
    static Engine::Vector3 ToXZ(Engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
    // (0, x, y)
    static Engine::Vector3 ToYZ(Engine::Vector2 v) { return {0.0f, v.x, v.y}; }

    // (-x cos t - y sin t, x sin t - y cos t): v turned clockwise by `degrees` and then by a half turn,
    // so Rotate(v, 0) is -v. Callers rely on that orientation.
    static Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);
    // (-y, x)
    static Engine::Vector2 Rotate90AroundZ(Engine::Vector2 v) { return {-v.y, v.x}; }

    // A uniform float in the closed range [v.x, v.y].
    static float GetRandomBetween(Engine::Vector2 v);
    // A uniform integer from v.x up to but excluding v.y (v.x when v.y <= v.x).
    static int GetRandomBetween(Engine::Vector2Int v);

    // The nearest point by squared distance; among equal distances the first stays. With no points the
    // query point itself and index -1.
    static Engine::Vector2 FindClosest(Engine::Vector2 point, std::span<const Engine::Vector2> points);
    static Engine::Vector2 FindClosest(Engine::Vector2 point, std::span<const Engine::Vector2> points,
                                       int& index);
};

} // namespace Tallowmere::Core
