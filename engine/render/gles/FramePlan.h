#pragma once
// What one presented frame draws, built by the scene renderer without touching GL and executed by the
// backend. Private to engine/render.

#include "engine/core/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderer.h"

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {

// One mesh instance: model matrix, main colour (sRGB, straight alpha) and shading parameters
// (x smoothness, y receives shadows, z unlit, w unused).
struct InstanceData {
    Matrix4x4 model{1.0f};
    Vector4 color{1.0f};
    Vector4 params{0.0f};
};

// A vertex of camera-facing and flat quads (sprites, particles, trails, text). `local` runs -1..1
// across a quad; params: x mode (0 textured, 1 soft disc, 2 radial cone, 3 trail), y..w the cone's angle
// and arcs; in mode 0, y how far the colour goes to white (a sprite's "_FlashAmount").
struct DynamicVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Vector2 local{0.0f};
    uint8_t color[4] = {255, 255, 255, 255};
    Vector4 params{0.0f};
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
};

struct DynamicDraw {
    const Image* texture = nullptr; // null: white
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // False for world text drawn over the scene.
    bool depthTest = true;
};

// A transparent step, in drawing order: a mesh draw (alpha blended, lit) or quads.
struct TransparentDraw {
    bool isMesh = false;
    MeshDraw mesh;
    DynamicDraw quads;
};

struct CameraPlan {
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Matrix4x4 viewProjection{1.0f};
    Vector3 position{0.0f};
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background;
    bool drawSky = false;
    Matrix4x4 skyInverseViewProjection{1.0f};
    Color skyTop, skyHorizon, skyBottom;
    float skyExponent = 1.0f;

    std::vector<MeshDraw> opaque;
    std::vector<TransparentDraw> transparent;

    bool shadows = false;
    bool softShadows = true;
    Matrix4x4 shadowViewProjection{1.0f};
    float shadowTexelWorld = 0.05f; // world size of one shadow texel
    float shadowBias = 1.5f;
    float shadowStrength = 0.75f;
    float shadowDistance = 40.0f;
    std::vector<MeshDraw> shadowCasters;
};

struct SceneRenderer::FramePlan {
    int width = 1;
    int height = 1;
    int samples = 1;
    int shadowMapSize = 2048;
    std::vector<InstanceData> instances;
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CameraPlan> cameras;

    bool hasLight = false;
    Vector3 lightDirection{0.0f, -1.0f, 0.0f}; // the way the light travels
    Vector3 lightColor{0.0f};                  // linear, times intensity
    Vector3 ambientSky{0.2f};                  // linear
    Vector3 ambientGround{0.1f};
    bool fog = false;
    Vector3 fogColor{0.8f};
    float fogStart = 30.0f;
    float fogEnd = 120.0f;

    std::vector<const DrawList2D*> overlays;

    void Reset() {
        instances.clear();
        vertices.clear();
        indices.clear();
        cameras.clear();
        overlays.clear();
    }
};

} // namespace Tallowmere::Engine
