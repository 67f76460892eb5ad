#pragma once
// Scene-wide look settings, one set for the process: the current sky material (made current by level
// code), ambient light, fog and shadow quality. Read by the renderer every frame.

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class Material;

struct RenderSettings {
    // Hemisphere ambient light: from above, and from below (sRGB colours).
    Color ambientSkyColor{0.62f, 0.68f, 0.78f};
    Color ambientGroundColor{0.42f, 0.38f, 0.36f};
    float ambientIntensity = 1.0f;

    // Linear distance fog towards fogColor.
    bool fog = false;
    Color fogColor{0.8f, 0.85f, 0.9f};
    float fogStart = 30.0f;
    float fogEnd = 120.0f;

    // How far from the camera shadows are drawn, and the shadow map's side in texels.
    float shadowDistance = 40.0f;
    int shadowMapSize = 2048;

    // Drawn by cameras that clear to the sky; when absent they clear to their background colour.
    Ref<Material> skybox;

    static RenderSettings& Current();
    // Back to the defaults (tests).
    static void Reset();

    static Material* Skybox();
    static void SetSkybox(Material* material);

    static void Reflect(TypeBuilder<RenderSettings>& t);
};

} // namespace Tallowmere::Engine
