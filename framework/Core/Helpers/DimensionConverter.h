#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Core {

// Maps world positions to the 2D gameplay plane and back. The plane is process-wide; nothing in the
// system changes it from XY.
class DimensionConverter {
public:
    enum class Plane { XY = 0, XZ = 1, YZ = 2 };

    static inline Plane PLANE = Plane::XY;

    // XY: (x, y); XZ: (x, z); YZ: (y, z).
    static Engine::Vector2 ConvertToFW2D(Engine::Vector3 v);
    static Engine::Vector2 Convert3DToFW2D(Engine::Vector3 v) { return ConvertToFW2D(v); }
    // XY: (x, y, 0); XZ: (x, 0, y); YZ: (0, x, y).
    static Engine::Vector3 ConvertTo3D(Engine::Vector2 v);
    static Engine::Vector3 ConvertFW2DTo3D(Engine::Vector2 v) { return ConvertTo3D(v); }
    // The plane's normal: XY: (0, 0, 1); XZ: (0, 1, 0); YZ: (1, 0, 0).
    static Engine::Vector3 NormalVector();
    static Engine::Vector3 GetNormalVector() { return NormalVector(); }
};

} // namespace Tallowmere::Core
