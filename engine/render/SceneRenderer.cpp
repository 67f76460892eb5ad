#include "engine/render/SceneRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gles/Backend.h"
#include "engine/render/gles/FramePlan.h"
#include "engine/render/gles/FramePlanBuilder.h"

#include <algorithm>
#include <chrono>

namespace Tallowmere::Engine {

// The owned flag tells a provider that had no owner from one whose owner has since been destroyed:
// in both cases the Ref is empty, but just the second is dropped in Draw.
struct SceneRenderer::Overlay {
    int id = 0;
    OverlayProvider provider;
    Ref<Object> owner;
    bool owned = false;
};

namespace {

constexpr int kMaxCameras = 32;
// How many renderers ahead the visibility test asks for memory it will read.
constexpr size_t kPrefetchAhead = 32;

// Removes in constant time by moving the last item over the gap, which changes the list's order.
// Removing B from [A, B, C, D] gives [A, D, C], and D still records index 3, so the caller must
// correct the moved item.
template <class T>
void EraseSwap(std::vector<T*>& list, T* item, int& index) {
    // An index that does not point at this very item leaves both the list and the index untouched.
    if (index < 0 || index >= static_cast<int>(list.size()) || list[static_cast<size_t>(index)] != item)
        return;
    list[static_cast<size_t>(index)] = list.back();
    list.pop_back();
    index = -1;
}

} // namespace

// --- Life ----------------------------------------------------------------------------------------------

SceneRenderer::SceneRenderer(World& world) : m_world(world), m_plan(std::make_unique<FramePlan>()) {}

SceneRenderer::~SceneRenderer() {
    for (Renderer* r : m_renderers) {
        r->m_system = nullptr;
        r->m_registryIndex = -1;
        r->m_simulatedIndex = -1;
    }
    for (Camera* c : m_cameras)
        c->m_system = nullptr;
    for (Light* l : m_lights)
        l->m_system = nullptr;
}

SceneRenderer& SceneRenderer::Of(World& world) {
    return *world.GetOrAddModule<SceneRenderer>();
}

// Unlike Of, this just looks the module up, so it returns null when there is no current World or
// the World has no scene renderer yet.
SceneRenderer* SceneRenderer::Current() {
    World* world = World::Current();
    return world ? world->GetModule<SceneRenderer>() : nullptr;
}

void SceneRenderer::Shutdown(World&) {
    ReleaseGraphics();
}

bool SceneRenderer::HasGraphics() const {
    return m_backend != nullptr;
}

void SceneRenderer::ReleaseGraphics() {
    if (m_backend) m_backend->Release();
    m_backend.reset();
    // Forgetting the failure lets the next Draw report again if it cannot create a backend.
    m_backendFailed = false;
}

// Returns false while no backend exists, which is so before the first successful Draw and after
// ReleaseGraphics.
bool SceneRenderer::ReadPixels(Image& out) const {
    if (!m_backend) return false;
    return m_backend->ReadPixels(std::max(Screen::Width(), 1), std::max(Screen::Height(), 1), out);
}

// --- Registration ----------------------------------------------------------------------------------------

void SceneRenderer::RegisterRenderer(Renderer* r) {
    if (r->m_system == this && r->m_registryIndex >= 0) return;
    r->m_system = this;
    r->m_registryIndex = static_cast<int>(m_renderers.size());
    m_renderers.push_back(r);
    if (r->Kind() == RendererKind::Particles || r->Kind() == RendererKind::Trail) {
        r->m_simulatedIndex = static_cast<int>(m_simulated.size());
        m_simulated.push_back(r);
    }
    // Disabled and enabled again before the next test: it never stopped being seen.
    for (auto it = m_pendingInvisible.begin(); it != m_pendingInvisible.end(); ++it) {
        if (it->Get() == r) {
            m_pendingInvisible.erase(it);
            r->m_visible = true;
            break;
        }
    }
}

void SceneRenderer::UnregisterRenderer(Renderer* r) {
    r->m_system = nullptr;
    if (r->m_registryIndex < 0) return;
    int index = r->m_registryIndex;
    EraseSwap(m_renderers, r, r->m_registryIndex);
    if (index < static_cast<int>(m_renderers.size()))
        m_renderers[static_cast<size_t>(index)]->m_registryIndex = index;
    if (r->m_simulatedIndex >= 0) {
        int place = r->m_simulatedIndex;
        EraseSwap(m_simulated, r, r->m_simulatedIndex);
        if (place < static_cast<int>(m_simulated.size()))
            m_simulated[static_cast<size_t>(place)]->m_simulatedIndex = place;
    }
    if (r->m_visible) {
        r->m_visible = false;
        m_pendingInvisible.emplace_back(r);
    }
    r->m_cameraMask = 0;
    r->m_visibleToMainCamera = false;
}

void SceneRenderer::RegisterCamera(Camera* c) {
    if (std::find(m_cameras.begin(), m_cameras.end(), c) != m_cameras.end()) return;
    c->m_system = this;
    m_cameras.push_back(c);
}

void SceneRenderer::UnregisterCamera(Camera* c) {
    c->m_system = nullptr;
    // Keeps the order of the remaining cameras, which decides ties in depth. Later cameras move
    // down one place, so bits in the renderers' masks match the camera list again after the next
    // visibility test.
    m_cameras.erase(std::remove(m_cameras.begin(), m_cameras.end(), c), m_cameras.end());
}

void SceneRenderer::RegisterLight(Light* l) {
    if (std::find(m_lights.begin(), m_lights.end(), l) != m_lights.end()) return;
    l->m_system = this;
    m_lights.push_back(l);
}

void SceneRenderer::UnregisterLight(Light* l) {
    l->m_system = nullptr;
    m_lights.erase(std::remove(m_lights.begin(), m_lights.end(), l), m_lights.end());
}

// The strict comparison lets the light registered first win when intensities are equal. Returns
// null when no directional light is enabled.
Light* SceneRenderer::MainLight() const {
    Light* best = nullptr;
    for (Light* l : m_lights)
        if (l->type == LightType::Directional && (!best || l->intensity > best->intensity)) best = l;
    return best;
}

// The returned id is what RemoveOverlayProvider expects. With an owner, the provider is also
// dropped by the first Draw after the owner is gone; without one it stays until removed by id.
int SceneRenderer::AddOverlayProvider(OverlayProvider provider, const Object* owner) {
    Overlay overlay;
    overlay.id = m_nextOverlayId++;
    overlay.provider = std::move(provider);
    overlay.owned = owner != nullptr;
    overlay.owner = const_cast<Object*>(owner);
    m_overlays.push_back(std::move(overlay));
    return m_overlays.back().id;
}

void SceneRenderer::RemoveOverlayProvider(int id) {
    std::erase_if(m_overlays, [id](const Overlay& o) { return o.id == id; });
}

// --- Frame -----------------------------------------------------------------------------------------------

void SceneRenderer::Present(World& world, bool present) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    m_stats = FrameStats{};
    Simulate(world);
    UpdateVisibility();
    if (present) Draw(world);
    m_stats.cpuSeconds = std::chrono::duration<double>(Clock::now() - start).count() - m_stats.submitSeconds;
}

void SceneRenderer::Simulate(World& world) {
    const TimeState& time = world.GetTime();
    int particles = 0;
    // Each one steps on its own state (its own random sequence), so their order does not matter.
    for (size_t i = 0; i < m_simulated.size(); ++i) {
        Renderer* r = m_simulated[i];
        if (r->Kind() == RendererKind::Particles) {
            auto* ps = static_cast<ParticleSystem*>(r);
            ps->Simulate(ps->useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
            particles += ps->ParticleCount();
        } else if (r->Kind() == RendererKind::Trail) {
            auto* trail = static_cast<TrailRenderer*>(r);
            trail->Simulate(trail->useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
        }
    }
    m_stats.simulatedParticles = particles;
}

void SceneRenderer::UpdateVisibility() {
    const size_t cameraCount = std::min(m_cameras.size(), static_cast<size_t>(kMaxCameras));
    Frustum frustums[kMaxCameras];
    for (size_t i = 0; i < cameraCount; ++i)
        frustums[i] = Frustum(m_cameras[i]->ViewProjectionMatrix());
    // The main camera as Camera::Main() picks it: the first enabled one tagged "MainCamera".
    uint32_t mainCameraBit = 0;
    for (size_t i = 0; i < cameraCount; ++i) {
        if (m_cameras[i]->gameObject()->CompareTag("MainCamera")) {
            mainCameraBit = 1u << i;
            break;
        }
    }

    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    for (Ref<Renderer>& gone : m_pendingInvisible)
        if (gone) changes.emplace_back(gone, false);
    m_pendingInvisible.clear();

    int visibleCount = 0;
    const size_t count = m_renderers.size();
    for (size_t index = 0; index < count; ++index) {
        // A big scene's renderers and transforms are spread over more memory than the caches hold, and
        // each test reads both: ask for them some renderers ahead, the renderer first, then (once it has
        // arrived) its transform's pose and version at the end of the object.
        if (index + kPrefetchAhead < count) {
            // Its first two lines: the type and, past the component's fields, the pointers read next.
            const char* ahead = reinterpret_cast<const char*>(m_renderers[index + kPrefetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (index + kPrefetchAhead / 2 < count) {
            if (const Transform* t = m_renderers[index + kPrefetchAhead / 2]->transform())
                __builtin_prefetch(reinterpret_cast<const char*>(t) + sizeof(Transform) - 1);
        }
        Renderer* r = m_renderers[index];
        Bounds bounds = r->Bounds();
        // The layer is read only for what lies in a view: most of a big scene is outside every one.
        int layer = 0;
        bool layerRead = false;
        uint32_t mask = 0;
        for (size_t i = 0; i < cameraCount; ++i) {
            if (!frustums[i].Intersects(bounds)) continue;
            if (!layerRead) {
                layer = r->gameObject()->Layer();
                layerRead = true;
            }
            if (m_cameras[i]->cullingMask.Contains(layer)) mask |= 1u << i;
        }
        r->m_cameraMask = mask;
        r->m_visibleToMainCamera = (mask & mainCameraBit) != 0;
        bool visible = mask != 0;
        visibleCount += visible ? 1 : 0;
        if (visible != r->m_visible) {
            r->m_visible = visible;
            changes.emplace_back(r, visible);
        }
    }
    m_stats.visibleRenderers = visibleCount;

    // Handlers may create, enable or destroy renderers, so they run after the test.
    std::vector<Ref<Component>> targets;
    for (auto& [ref, visible] : changes) {
        Renderer* r = ref.Get();
        if (!r || !r->gameObject()) continue;
        targets.clear();
        for (const auto& c : r->gameObject()->Components())
            targets.emplace_back(c.get());
        for (Ref<Component>& target : targets) {
            Component* c = target.Get();
            if (!c || !c->CanReceiveMessages()) continue;
            if (visible)
                c->SafeCall("OnBecameVisible", [c] { c->OnBecameVisible(); });
            else
                c->SafeCall("OnBecameInvisible", [c] { c->OnBecameInvisible(); });
        }
    }
}

void SceneRenderer::Draw(World&) {
    if (!m_backend) {
        m_backend = Backend::Create();
        if (!m_backend) {
            if (!m_backendFailed) Log::Error("No OpenGL ES 3 context is current: the scene is not drawn");
            m_backendFailed = true;
            return;
        }
        m_backendFailed = false;
    }

    // Before any glyph of this frame is laid out: the world text's quads and the UI's share the atlas.
    Font::TrimAtlases();
    FramePlan& plan = *m_plan;
    plan.Reset();
    plan.width = std::max(Screen::Width(), 1);
    plan.height = std::max(Screen::Height(), 1);
    plan.samples = std::min(m_samples, m_backend->MaxSamples());
    if (plan.samples < 2) plan.samples = 1;

    const RenderSettings& settings = RenderSettings::Current();
    Light* light = MainLight();
    FramePlanBuilder builder(plan, m_renderers, m_batching);
    builder.SetLighting(light, settings);
    const size_t cameraCount = std::min(m_cameras.size(), static_cast<size_t>(kMaxCameras));
    std::vector<int> order(cameraCount);
    for (size_t i = 0; i < cameraCount; ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return m_cameras[static_cast<size_t>(a)]->depth < m_cameras[static_cast<size_t>(b)]->depth;
    });
    for (int index : order)
        builder.AddCamera(index, m_cameras[static_cast<size_t>(index)], light, settings);

    // Providers may add or remove providers while they run: they are called from a copy.
    std::erase_if(m_overlays, [](const Overlay& o) { return o.owned && !o.owner; });
    std::vector<OverlayProvider> providers;
    providers.reserve(m_overlays.size());
    for (const Overlay& overlay : m_overlays)
        providers.push_back(overlay.provider);
    if (m_overlayLists.size() < providers.size()) m_overlayLists.resize(providers.size());
    for (size_t i = 0; i < providers.size(); ++i) {
        DrawList2D& list = m_overlayLists[i];
        list.Clear();
        try {
            providers[i](list);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in an overlay provider: ") + e.what());
            list.Clear();
        }
        plan.overlays.push_back(&list);
    }

    int visible = m_stats.visibleRenderers, particles = m_stats.simulatedParticles;
    const auto submitStart = std::chrono::steady_clock::now();
    m_backend->Render(plan, m_stats);
    m_stats.submitSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - submitStart).count();
    m_stats.visibleRenderers = visible;
    m_stats.simulatedParticles = particles;
}

} // namespace Tallowmere::Engine
