// A busy level drawn offscreen: 200 enemy-like models of five primitives each, 100 coins, walls and
// two particle bursts under a shadow-casting sun and a sky. Measures the frame time (simulation,
// visibility, drawing and the GPU finishing) with instanced batching on and off in the same run, and
// prints the draw calls per frame of each.

#include "benchmarks/support/RatioReporter.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Tallowmere::Engine;

namespace {

// Owns the whole scene and the objects that draw it. Build must succeed before Frame or the
// renderer pointer is used. The host is constructed on a reference to the world, which is why main
// destroys the host first.
struct Level {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<World> world;
    std::unique_ptr<Host> host;
    // Lit and the sky code hand out raw pointers, so this list holds the shared ownership that
    // keeps those materials alive while the scene uses them.
    std::vector<std::shared_ptr<Material>> materials;
    SceneRenderer* renderer = nullptr;

    Material* Lit(const Color& c, float smoothness = 0.15f) {
        auto m = Material::Create(MaterialKind::Lit, c);
        m->SetFloat("_Smoothness", smoothness);
        materials.push_back(m);
        return m.get();
    }

    // Position and scale are local, so a part given an enemy's transform as parent follows that
    // enemy's place and turn. The ground and walls pass a null parent.
    static void Part(PrimitiveType type, Material* material, Transform* parent, const Vector3& position,
                     const Vector3& scale) {
        GameObject* object = MeshRenderer::CreatePrimitive(type, material, "", parent);
        object->transform()->SetLocalPosition(position);
        object->transform()->SetLocalScale(scale);
    }

    ParticleSystem* Burst(const Vector3& at, const Color& color) {
        GameObject* object = GameObject::Create("Burst");
        object->transform()->SetPosition(at);
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->duration = 1.0f;
        // With the continuous rate at zero, the burst entry below is the only source of particles.
        ps->rateOverTime = 0.0f;
        ps->bursts = {{0.0f, 40, 1, 0.0f}};
        ps->shape = ParticleSystem::Shape::Sphere;
        ps->startSpeed = {3.0f, 6.0f};
        ps->startLifetime = {0.6f, 0.9f};
        ps->startSize = {0.3f, 0.5f};
        ps->startColor = color;
        ps->gravityModifier = 0.5f;
        return ps;
    }

    // Sets up the context before the world and the renderer, and returns false with a message on
    // stderr if no context is available. The screen size and the offscreen target must stay the
    // same 540 x 960.
    bool Build() {
        Screen::SetSize(540, 960);
        context = std::make_unique<OffscreenContext>(540, 960);
        if (!context->IsValid()) {
            std::fprintf(stderr, "no offscreen OpenGL ES 3 context: %s\n", context->Error().c_str());
            return false;
        }
        Application::SetHeadless(false);
        // A fixed seed makes random draws repeat from run to run, so results stay comparable.
        Random::InitState(7);
        world = std::make_unique<World>();
        host = std::make_unique<Host>(*world);
        // A constant step keeps the simulated time per frame the same however long the frame takes
        // to draw.
        host->SetFixedDelta(1.0 / 60.0);
        world->SetPresenting(true);
        renderer = &SceneRenderer::Of(*world);

        Material* ground = Lit(Color(0.56f, 0.78f, 0.45f), 0.05f);
        Material* stone = Lit(Color(0.78f, 0.76f, 0.72f));
        Material* skin = Lit(Color(0.98f, 0.8f, 0.66f));
        Material* dark = Lit(Color(0.25f, 0.22f, 0.3f));
        Material* gold = Lit(Color(1.0f, 0.78f, 0.2f), 0.7f);
        Material* bodies[3] = {Lit(Color(0.9f, 0.3f, 0.28f)), Lit(Color(0.58f, 0.4f, 0.85f)),
                               Lit(Color(0.95f, 0.6f, 0.2f))};

        Part(PrimitiveType::Plane, ground, nullptr, {0, 0, 10}, {4, 1, 4});
        Part(PrimitiveType::Box, stone, nullptr, {-10.5f, 0.5f, 10}, {1, 1, 40});
        Part(PrimitiveType::Box, stone, nullptr, {10.5f, 0.5f, 10}, {1, 1, 40});
        // 200 enemies in a 10 x 20 crowd.
        for (int i = 0; i < 200; ++i) {
            GameObject* enemy = GameObject::Create("Enemy");
            // The remainder picks the column and the quotient the row. Enemy 57 is in column 7,
            // row 5, so x = -9 + 14 = 5 and z = 2 + 7 = 9. The last one, 199, lands at x = 9, z =
            // 28.6.
            enemy->transform()->SetPosition({-9.0f + (i % 10) * 2.0f, 0, 2.0f + (i / 10) * 1.4f});
            // Seven yaws from 180 to 240 degrees; enemy 57 has 57 % 7 = 1 and turns to 190.
            enemy->transform()->SetEulerAngles({0, 180.0f + (i % 7) * 10.0f, 0});
            Transform* t = enemy->transform();
            Material* body = bodies[i % 3];
            Part(PrimitiveType::Capsule, body, t, {0, 0.7f, 0}, {0.8f, 0.7f, 0.8f});
            Part(PrimitiveType::Sphere, skin, t, {0, 1.55f, 0}, {0.62f, 0.62f, 0.62f});
            Part(PrimitiveType::Box, body, t, {0.5f, 0.8f, 0.1f}, {0.18f, 0.55f, 0.18f});
            Part(PrimitiveType::Box, body, t, {-0.5f, 0.8f, 0.1f}, {0.18f, 0.55f, 0.18f});
            Part(PrimitiveType::Cone, dark, t, {0, 2.0f, 0}, {0.55f, 0.45f, 0.55f});
        }
        for (int i = 0; i < 100; ++i) {
            GameObject* coin = MeshRenderer::CreatePrimitive(PrimitiveType::Cylinder, gold);
            // Five rows of twenty. Coin 45 is in column 5, row 2, at x = -4.5, z = -0.4. The last
            // row is at z = 1.2, short of the first enemies at z = 2.
            coin->transform()->SetPosition({-9.5f + (i % 20) * 1.0f, 0.6f, -2.0f + (i / 20) * 0.8f});
            coin->transform()->SetLocalScale({0.5f, 0.05f, 0.5f});
            // The cylinder is thin along its own y axis, and a quarter turn about x stands the
            // disc on its edge.
            coin->transform()->SetEulerAngles({90, 0, 0});
        }
        Burst({-4, 1.5f, 8}, Color(1.0f, 0.8f, 0.3f));
        Burst({4, 1.5f, 14}, Color(0.4f, 0.8f, 1.0f));

        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, -35, 0});
        sun->AddComponent<Light>();
        auto sky = Material::CreateSky(Color(0.35f, 0.6f, 0.92f), Color(0.86f, 0.92f, 0.97f),
                                       Color(0.6f, 0.7f, 0.6f));
        materials.push_back(sky);
        RenderSettings::SetSkybox(sky.get());

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 26, -14});
        // The aim is worked out from the camera's position, so this has to follow SetPosition.
        cameraObject->transform()->LookAt({0, 0, 10});
        cameraObject->AddComponent<Camera>()->fieldOfView = 60.0f;
        // These frames run before anything is timed, and they also give main's optional screenshot
        // a drawn picture to read.
        host->RunFrames(3);
        return true;
    }

    void Frame() {
        host->RunFrame();
        // Blocks until the GPU has completed the submitted work; without it the timing would cover
        // little more than issuing the commands.
        glFinish();
    }
};

Level g_level;
// Index 0 holds the batched count and index 1 the unbatched one.
int g_drawCalls[2] = {0, 0};

void RunFrames(benchmark::State& state, bool batching) {
    g_level.renderer->SetBatching(batching);
    // One untimed frame after the switch keeps the cost of changing mode out of the measurement.
    g_level.Frame();
    for (auto _ : state)
        g_level.Frame();
    const SceneRenderer::FrameStats& stats = g_level.renderer->Stats();
    // The statistics are read after the loop, so they describe the last frame drawn. The library
    // may call this function several times while it settles on an iteration count, and the last
    // call's number stays.
    g_drawCalls[batching ? 0 : 1] = stats.drawCalls;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["visible"] = stats.visibleRenderers;
}

} // namespace

int main(int argc, char** argv) {
    Log::SetConsoleLevel(LogLevel::Warning);
    if (!g_level.Build()) return 1;
    benchmark::RegisterBenchmark("BM_BusyLevel/batched", [](benchmark::State& s) {
        RunFrames(s, true);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BusyLevel/unbatched", [](benchmark::State& s) {
        RunFrames(s, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // A look at the level, when asked for.
    if (const char* shot = std::getenv("TALLOWMERE_BENCH_SCREENSHOT")) {
        Image frame;
        // Taken before the benchmarks run, so the picture shows the level as Build left it.
        if (g_level.renderer->ReadPixels(frame)) frame.SavePng(shot);
    }
    // Both names must match the registered ones exactly, because a name without a recorded time
    // yields no ratio line. The value is batched over unbatched: 4 ms against 8 ms prints 0.500,
    // so lower favours batching.
    int result =
        Tallowmere::Bench::RunWithRatios({{"batching", "BM_BusyLevel/batched", "BM_BusyLevel/unbatched"}});
    // A count stays 0 when a command-line filter leaves its benchmark out.
    std::printf("draw calls per frame: %d with batching, %d without\n", g_drawCalls[0], g_drawCalls[1]);
    // Graphics objects can only be released while their context is current, so this comes first
    // and the context is destroyed last. Doing it here avoids leaving the order to the destruction
    // of globals after main.
    g_level.context->MakeCurrent();
    g_level.renderer->ReleaseGraphics();
    g_level.host.reset();
    g_level.world.reset();
    g_level.context.reset();
    return result;
}
