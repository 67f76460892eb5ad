#include "engine/render/gles/FramePlanBuilder.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

namespace Tallowmere::Engine {

namespace {

Vector3 ToLinear(const Color& c) {
    return Vector3(std::pow(std::max(c.r, 0.0f), 2.2f), std::pow(std::max(c.g, 0.0f), 2.2f),
                   std::pow(std::max(c.b, 0.0f), 2.2f));
}

void PackColor(const Color& c, uint8_t out[4]) {
    auto channel = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    out[0] = channel(c.r);
    out[1] = channel(c.g);
    out[2] = channel(c.b);
    out[3] = channel(c.a);
}

bool IsLitKind(MaterialKind kind) {
    return kind == MaterialKind::Lit || kind == MaterialKind::Transparent;
}

const uint32_t& SmoothnessId() {
    static const uint32_t id = MaterialPropertyBlock::PropertyToId("_Smoothness");
    return id;
}

// Appends one quad (corners counter-clockwise from the lower left) to the plan.
void AppendQuad(SceneRenderer::FramePlan& plan, const Vector3 corners[4], const Vector2 uvs[4],
                const Vector2 locals[4], const uint8_t color[4], const Vector4& params) {
    uint32_t base = static_cast<uint32_t>(plan.vertices.size());
    for (int i = 0; i < 4; ++i) {
        DynamicVertex v;
        v.position = corners[i];
        v.uv = uvs[i];
        v.local = locals[i];
        std::copy(color, color + 4, v.color);
        v.params = params;
        plan.vertices.push_back(v);
    }
    const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    for (uint32_t q : quad)
        plan.indices.push_back(base + q);
}

// Adds quads written since firstIndex to the camera's transparent list, joining the previous quad step
// when it uses the same texture and blending.
void CloseQuads(CameraPlan& cp, uint32_t firstIndex, uint32_t endIndex, const Image* texture, BlendMode blend,
                bool batching, bool depthTest = true) {
    if (endIndex <= firstIndex) return;
    if (batching && !cp.transparent.empty()) {
        TransparentDraw& last = cp.transparent.back();
        if (!last.isMesh && last.quads.texture == texture && last.quads.blend == blend &&
            last.quads.depthTest == depthTest &&
            last.quads.firstIndex + last.quads.indexCount == firstIndex) {
            last.quads.indexCount += endIndex - firstIndex;
            return;
        }
    }
    TransparentDraw step;
    step.quads = {texture, blend, firstIndex, endIndex - firstIndex, depthTest};
    cp.transparent.push_back(step);
}

} // namespace

// Scratch storage reused every frame.
struct FramePlanBuilder::Scratch {
    std::vector<std::pair<const Mesh*, InstanceData>> opaque;
    std::vector<uint32_t> order;
    std::vector<uint32_t> meshRank;
    std::unordered_map<const Mesh*, uint32_t> firstSeen;
    std::vector<TransparentItem> transparent;
    std::vector<TransparentItem> textOnTop;
    std::vector<std::pair<float, uint32_t>> particleOrder;
    std::vector<std::pair<Vector3, float>> trailPoints;
};

FramePlanBuilder::Scratch& FramePlanBuilder::FrameScratch() {
    static Scratch scratch;
    return scratch;
}

bool FramePlanBuilder::ByOrderThenBackToFront(const TransparentItem& a, const TransparentItem& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.depth > b.depth;
}

FramePlanBuilder::FramePlanBuilder(SceneRenderer::FramePlan& plan, const std::vector<Renderer*>& renderers,
                                   bool batching)
    : m_plan(plan), m_renderers(renderers), m_batching(batching), m_scratch(FrameScratch()) {}

void FramePlanBuilder::SetLighting(const Light* light, const RenderSettings& settings) {
    m_plan.hasLight = light != nullptr;
    if (light) {
        Vector3 d = light->Direction();
        m_plan.lightDirection = glm::length(d) > 1e-6f ? glm::normalize(d) : Vector3(0, -1, 0);
        m_plan.lightColor = ToLinear(light->color) * std::max(light->intensity, 0.0f);
    } else {
        m_plan.lightColor = Vector3(0.0f);
    }
    m_plan.ambientSky = ToLinear(settings.ambientSkyColor) * settings.ambientIntensity;
    m_plan.ambientGround = ToLinear(settings.ambientGroundColor) * settings.ambientIntensity;
    m_plan.fog = settings.fog;
    m_plan.fogColor = ToLinear(settings.fogColor);
    m_plan.fogStart = settings.fogStart;
    m_plan.fogEnd = settings.fogEnd;
    m_plan.shadowMapSize = std::clamp(settings.shadowMapSize, 256, 4096);
}

InstanceData FramePlanBuilder::MakeInstance(Renderer* r, const Material* material) const {
    InstanceData d;
    d.model = r->transform()->LocalToWorldMatrix();
    Color c = r->ResolvedColor();
    d.color = Vector4(c.r, c.g, c.b, c.a);
    bool lit = IsLitKind(material->Kind());
    d.params = Vector4(Mathf::Clamp01(r->ResolvedFloat(SmoothnessId(), 0.2f)),
                       r->receiveShadows ? 1.0f : 0.0f, lit ? 0.0f : 1.0f, 0.0f);
    return d;
}

// Instances grouped by mesh (keeping their order within a mesh) become one draw each; without
// batching every instance is its own draw. Meshes are grouped in the order they first appear, never by
// address: the order of surfaces at equal depth decides pixels, and addresses differ from run to run.
void FramePlanBuilder::EmitMeshDraws(std::vector<std::pair<const Mesh*, InstanceData>>& items,
                                     std::vector<MeshDraw>& out) {
    auto& order = m_scratch.order;
    order.resize(items.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (m_batching) {
        auto& rank = m_scratch.meshRank;
        auto& firstSeen = m_scratch.firstSeen;
        firstSeen.clear();
        rank.resize(items.size());
        for (uint32_t i = 0; i < items.size(); ++i)
            rank[i] =
                firstSeen.try_emplace(items[i].first, static_cast<uint32_t>(firstSeen.size())).first->second;
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return rank[a] < rank[b]; });
    }
    for (uint32_t index : order) {
        const Mesh* mesh = items[index].first;
        uint32_t instance = static_cast<uint32_t>(m_plan.instances.size());
        m_plan.instances.push_back(items[index].second);
        if (m_batching && !out.empty() && out.back().mesh == mesh &&
            out.back().firstInstance + out.back().instanceCount == instance) {
            ++out.back().instanceCount;
        } else {
            out.push_back({mesh, instance, 1});
        }
    }
}

void FramePlanBuilder::AppendSprite(CameraPlan& cp, SpriteRenderer* sr) {
    Material* material = sr->EffectiveMaterial();
    Vector2 min, max;
    sr->LocalRect(min, max);
    const Matrix4x4& m = sr->transform()->LocalToWorldMatrix();
    Vector3 corners[4] = {Vector3(m * Vector4(min.x, min.y, 0, 1)), Vector3(m * Vector4(max.x, min.y, 0, 1)),
                          Vector3(m * Vector4(max.x, max.y, 0, 1)), Vector3(m * Vector4(min.x, max.y, 0, 1))};
    const Sprite* sprite = sr->sprite.Get();
    const Image* texture = sprite && sprite->texture ? sprite->texture.get() : material->Texture().get();
    Vector2 uvMin = sprite ? sprite->UvMin() : Vector2(0.0f),
            uvMax = sprite ? sprite->UvMax() : Vector2(1.0f);
    // Image rows run top down, so the quad's bottom takes the rectangle's larger v.
    float u0 = uvMin.x, u1 = uvMax.x, vBottom = uvMax.y, vTop = uvMin.y;
    float lx = 1.0f, ly = 1.0f;
    if (sr->flipX) std::swap(u0, u1), lx = -1.0f;
    if (sr->flipY) std::swap(vBottom, vTop), ly = -1.0f;
    Vector2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    Vector2 locals[4] = {{-lx, -ly}, {lx, -ly}, {lx, ly}, {-lx, ly}};
    Vector4 params(0.0f);
    if (material->Kind() == MaterialKind::RadialCone) {
        static const uint32_t angle = MaterialPropertyBlock::PropertyToId("_Angle");
        static const uint32_t arc1 = MaterialPropertyBlock::PropertyToId("_Arc1");
        static const uint32_t arc2 = MaterialPropertyBlock::PropertyToId("_Arc2");
        params = Vector4(2.0f, sr->ResolvedFloat(angle), sr->ResolvedFloat(arc1), sr->ResolvedFloat(arc2));
    } else {
        static const uint32_t flash = MaterialPropertyBlock::PropertyToId("_FlashAmount");
        params.y = Mathf::Clamp01(sr->ResolvedFloat(flash));
    }
    uint8_t color[4];
    PackColor(sr->color * sr->ResolvedColor(), color);
    uint32_t first = static_cast<uint32_t>(m_plan.indices.size());
    AppendQuad(m_plan, corners, uvs, locals, color, params);
    CloseQuads(cp, first, static_cast<uint32_t>(m_plan.indices.size()), texture, material->Blend(),
               m_batching);
}

void FramePlanBuilder::AppendParticles(CameraPlan& cp, ParticleSystem* ps, const Vector3& right,
                                       const Vector3& up, const Vector3& forward) {
    if (ps->ParticleCount() == 0) return;
    Material* material = ps->EffectiveMaterial();
    const Image* texture = material->Texture().get();
    Color tint = ps->ResolvedColor();
    Vector4 params(texture ? 0.0f : 1.0f, 0.0f, 0.0f, 0.0f);
    const auto& particles = ps->Particles();
    auto& order = m_scratch.particleOrder;
    order.clear();
    for (uint32_t i = 0; i < particles.size(); ++i)
        order.emplace_back(glm::dot(ps->WorldPosition(particles[i]) - cp.position, forward), i);
    if (material->Blend() == BlendMode::Alpha)
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vector2 locals[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    uint32_t first = static_cast<uint32_t>(m_plan.indices.size());
    for (const auto& [depth, index] : order) {
        const ParticleSystem::Particle& p = particles[index];
        Vector3 centre = ps->WorldPosition(p);
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        Vector3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        uint8_t color[4];
        PackColor(p.color * tint, color);
        AppendQuad(m_plan, corners, uvs, locals, color, params);
    }
    CloseQuads(cp, first, static_cast<uint32_t>(m_plan.indices.size()), texture, material->Blend(),
               m_batching);
}

void FramePlanBuilder::AppendTrail(CameraPlan& cp, TrailRenderer* trail) {
    auto& points = m_scratch.trailPoints;
    points.clear();
    for (const TrailRenderer::Point& p : trail->Points())
        points.emplace_back(p.position, p.age);
    if (trail->emitting) {
        Vector3 here = trail->transform()->Position();
        if (points.empty() || glm::distance(points.back().first, here) > 1e-4f)
            points.emplace_back(here, 0.0f);
    }
    if (points.size() < 2) return;
    Material* material = trail->EffectiveMaterial();
    const Image* texture = material->Texture().get();
    Color tint = trail->ResolvedColor();
    uint32_t base = static_cast<uint32_t>(m_plan.vertices.size());
    uint32_t first = static_cast<uint32_t>(m_plan.indices.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& p = points[i].first;
        Vector3 tangent = points[std::min(i + 1, points.size() - 1)].first - points[i > 0 ? i - 1 : 0].first;
        Vector3 side = glm::cross(tangent, cp.position - p);
        float length = glm::length(side);
        side = length > 1e-6f ? side / length : Vector3(0.0f, 1.0f, 0.0f);
        side *= trail->WidthAt(points[i].second) * 0.5f;
        uint8_t color[4];
        PackColor(trail->ColorAt(points[i].second) * tint, color);
        float v = trail->time > 0.0f ? points[i].second / trail->time : 0.0f;
        for (int s = 0; s < 2; ++s) {
            DynamicVertex vertex;
            vertex.position = s == 0 ? p - side : p + side;
            vertex.uv = Vector2(v, static_cast<float>(s));
            vertex.local = Vector2(0.0f, s == 0 ? -1.0f : 1.0f);
            std::copy(color, color + 4, vertex.color);
            vertex.params = Vector4(texture ? 0.0f : 3.0f, 0.0f, 0.0f, 0.0f);
            m_plan.vertices.push_back(vertex);
        }
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        uint32_t a = base + i * 2;
        const uint32_t tri[6] = {a, a + 1, a + 3, a, a + 3, a + 2};
        m_plan.indices.insert(m_plan.indices.end(), tri, tri + 6);
    }
    CloseQuads(cp, first, static_cast<uint32_t>(m_plan.indices.size()), texture, material->Blend(),
               m_batching);
}

// Glyph quads of one camera: a billboard turned to it, or fixed in the object's x-y plane. Outline
// copies go first, so the glyphs cover them.
void FramePlanBuilder::AppendText(CameraPlan& cp, const Camera* camera, TextRenderer* tr,
                                  const Vector3& right, const Vector3& up) {
    const int px = tr->PixelSizeFor(*camera);
    if (px <= 0) return;
    Color color = tr->color * tr->ResolvedColor();
    if (color.a <= 0.0f) return;
    const TextLayout& layout = tr->LayoutAt(px);
    if (layout.quads.empty()) return;
    Transform* t = tr->transform();
    const Matrix4x4& m = t->LocalToWorldMatrix();
    const Vector2 scale(glm::length(Vector3(m[0])), glm::length(Vector3(m[1])));

    // A layout pixel (x, y) lands at origin + ax * x + ay * y.
    Vector3 origin, ax, ay;
    if (tr->facing == TextFacing::Billboard) {
        origin = t->Position();
        const float pixelsPerUnit = camera->PixelsPerUnitAt(origin);
        const float desired = tr->size * scale.y * pixelsPerUnit;
        // One glyph texel per screen pixel, on whole pixels, unless the size was clamped or the
        // scale is uneven; then the quads stretch to the asked size.
        const bool exact = std::lround(desired) == px && std::fabs(scale.x - scale.y) <= 1e-4f * scale.y;
        if (exact) {
            Vector3 s = camera->WorldToScreenPoint(origin);
            origin = camera->ScreenToWorldPoint(Vector3(std::round(s.x), std::round(s.y), s.z));
            ax = right / pixelsPerUnit;
            ay = up / pixelsPerUnit;
        } else {
            ax = right * (tr->size * scale.x / static_cast<float>(px));
            ay = up * (tr->size * scale.y / static_cast<float>(px));
        }
    } else {
        const float unit = tr->size / static_cast<float>(px);
        origin = Vector3(m[3]);
        ax = Vector3(m[0]) * unit;
        ay = Vector3(m[1]) * unit;
    }

    const Material* material = tr->EffectiveMaterial();
    const BlendMode blend = material->Blend() == BlendMode::Opaque ? BlendMode::Alpha : material->Blend();
    const bool depthTest = tr->depthTest;
    const Vector2 locals[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Vector4 params(0.0f);
    const Image* page = nullptr;
    uint32_t first = static_cast<uint32_t>(m_plan.indices.size());
    auto emit = [&](const GlyphQuad& q, Vector2 offset, const uint8_t rgba[4]) {
        if (q.page != page) {
            CloseQuads(cp, first, static_cast<uint32_t>(m_plan.indices.size()), page, blend, m_batching,
                       depthTest);
            page = q.page;
            first = static_cast<uint32_t>(m_plan.indices.size());
        }
        Vector2 a = q.min + offset, b = q.max + offset;
        Vector3 corners[4] = {origin + ax * a.x + ay * a.y, origin + ax * b.x + ay * a.y,
                              origin + ax * b.x + ay * b.y, origin + ax * a.x + ay * b.y};
        // Atlas rows run top down: the glyph's bottom edge is the larger v.
        Vector2 uvs[4] = {
            {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMin.x, q.uvMin.y}};
        AppendQuad(m_plan, corners, uvs, locals, rgba, params);
    };

    if (tr->outlineWidth > 0.0f) {
        Color outline = tr->outlineColor;
        outline.a *= color.a;
        uint8_t rgba[4];
        PackColor(outline, rgba);
        const float r = std::max(1.0f, std::round(tr->outlineWidth * static_cast<float>(px)));
        const float d = std::max(1.0f, std::round(r * 0.70710678f));
        const Vector2 offsets[8] = {{r, 0}, {-r, 0}, {0, r}, {0, -r}, {d, d}, {d, -d}, {-d, d}, {-d, -d}};
        for (const Vector2& offset : offsets)
            for (const GlyphQuad& q : layout.quads)
                emit(q, offset, rgba);
    }
    uint8_t rgba[4];
    PackColor(color, rgba);
    for (const GlyphQuad& q : layout.quads)
        emit(q, Vector2(0.0f), rgba);
    CloseQuads(cp, first, static_cast<uint32_t>(m_plan.indices.size()), page, blend, m_batching, depthTest);
}

void FramePlanBuilder::BuildShadows(CameraPlan& cp, const Camera* camera, const Light* light,
                                    const RenderSettings& settings) {
    Vector3 dir = m_plan.lightDirection;
    float nearPlane = std::max(camera->nearClipPlane, 1e-3f);
    float farPlane = std::max(std::min(camera->farClipPlane, settings.shadowDistance), nearPlane + 0.1f);
    Vector3 corners[8];
    Vector3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        Vector3 v(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1),
                  (i & 4) ? farPlane : nearPlane);
        corners[i] = camera->ViewportToWorldPoint(v);
        centre += corners[i] * 0.125f;
    }
    float radius = 0.0f;
    for (const Vector3& c : corners)
        radius = std::max(radius, glm::distance(c, centre));
    radius = std::ceil(radius * 16.0f) / 16.0f;
    int mapSize = m_plan.shadowMapSize;
    float texel = 2.0f * radius / static_cast<float>(mapSize);
    Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // Whole texels of movement only, so that shadow edges do not crawl as the camera moves.
    Matrix4x4 rotation = glm::lookAt(Vector3(0.0f), dir, up);
    Vector3 snapped = Vector3(rotation * Vector4(centre, 1.0f));
    snapped.x = std::floor(snapped.x / texel) * texel;
    snapped.y = std::floor(snapped.y / texel) * texel;
    centre = Vector3(glm::inverse(rotation) * Vector4(snapped, 1.0f));
    const float behind = 60.0f; // casters between the light and the shadowed area
    Matrix4x4 view = glm::lookAt(centre - dir * (radius + behind), centre, up);
    Matrix4x4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + behind);
    cp.shadows = true;
    cp.softShadows = light->shadows == LightShadows::Soft;
    cp.shadowViewProjection = projection * view;
    cp.shadowTexelWorld = texel;
    cp.shadowBias = light->shadowBias;
    cp.shadowStrength = Mathf::Clamp01(light->shadowStrength);
    cp.shadowDistance = farPlane;

    Frustum volume(cp.shadowViewProjection);
    auto& items = m_scratch.opaque;
    items.clear();
    for (Renderer* r : m_renderers) {
        if (r->Kind() != RendererKind::Mesh || !r->castShadows) continue;
        auto* mr = static_cast<MeshRenderer*>(r);
        const Mesh* mesh = mr->SharedMesh().get();
        Material* material = r->EffectiveMaterial();
        if (!mesh || material->IsTransparent() || material->Kind() == MaterialKind::Sky) continue;
        if (!volume.Intersects(r->Bounds())) continue;
        InstanceData d;
        d.model = r->transform()->LocalToWorldMatrix();
        items.emplace_back(mesh, d);
    }
    EmitMeshDraws(items, cp.shadowCasters);
}

void FramePlanBuilder::SetUpView(CameraPlan& cp, const Camera& camera) {
    cp.view = camera.WorldToCameraMatrix();
    cp.projection = camera.ProjectionMatrix();
    cp.viewProjection = cp.projection * cp.view;
    cp.position = camera.transform()->Position();
    cp.clear = camera.clearFlags;
    cp.background = camera.backgroundColor;
    if (cp.clear != CameraClearFlags::Skybox) return;
    const Material* sky = RenderSettings::Skybox();
    if (!sky || sky->Kind() != MaterialKind::Sky) {
        cp.clear = CameraClearFlags::SolidColor;
        return;
    }
    cp.drawSky = true;
    cp.skyTop = sky->GetColor("_TopColor");
    cp.skyHorizon = sky->GetColor("_HorizonColor");
    cp.skyBottom = sky->GetColor("_BottomColor");
    cp.skyExponent = sky->GetFloat("_Exponent", 1.0f);
    Matrix4x4 skyProjection = cp.projection;
    if (camera.orthographic) skyProjection = glm::perspective(1.0f, camera.Aspect(), 0.3f, 1000.0f);
    cp.skyInverseViewProjection = glm::inverse(skyProjection * cp.view);
}

void FramePlanBuilder::SortVisible(const CameraPlan& cp, uint32_t cameraBit, const Vector3& forward) {
    auto& opaque = m_scratch.opaque;
    opaque.clear();
    auto& transparent = m_scratch.transparent;
    transparent.clear();
    auto& textOnTop = m_scratch.textOnTop;
    textOnTop.clear();
    for (Renderer* r : m_renderers) {
        if (!(r->VisibleCameraMask() & cameraBit)) continue;
        if (r->Kind() == RendererKind::Text && !static_cast<TextRenderer*>(r)->depthTest) {
            textOnTop.push_back({r, glm::dot(r->transform()->Position() - cp.position, forward)});
            continue;
        }
        if (r->Kind() == RendererKind::Mesh) {
            auto* mr = static_cast<MeshRenderer*>(r);
            const Mesh* mesh = mr->SharedMesh().get();
            if (!mesh) continue;
            Material* material = r->EffectiveMaterial();
            if (!material->IsTransparent()) {
                opaque.emplace_back(mesh, MakeInstance(r, material));
                continue;
            }
        }
        transparent.push_back({r, glm::dot(r->Bounds().center - cp.position, forward)});
    }
}

void FramePlanBuilder::AppendTransparentMesh(CameraPlan& cp, MeshRenderer* mr) {
    uint32_t instance = static_cast<uint32_t>(m_plan.instances.size());
    m_plan.instances.push_back(MakeInstance(mr, mr->EffectiveMaterial()));
    const Mesh* mesh = mr->SharedMesh().get();
    if (m_batching && !cp.transparent.empty() && cp.transparent.back().isMesh &&
        cp.transparent.back().mesh.mesh == mesh &&
        cp.transparent.back().mesh.firstInstance + cp.transparent.back().mesh.instanceCount == instance) {
        ++cp.transparent.back().mesh.instanceCount;
        return;
    }
    TransparentDraw step;
    step.isMesh = true;
    step.mesh = {mesh, instance, 1};
    cp.transparent.push_back(step);
}

void FramePlanBuilder::AppendTransparent(CameraPlan& cp, const Camera* camera, Renderer* r,
                                         const Vector3& right, const Vector3& up, const Vector3& forward) {
    switch (r->Kind()) {
    case RendererKind::Mesh:
        AppendTransparentMesh(cp, static_cast<MeshRenderer*>(r));
        break;
    case RendererKind::Sprite:
        AppendSprite(cp, static_cast<SpriteRenderer*>(r));
        break;
    case RendererKind::Particles:
        AppendParticles(cp, static_cast<ParticleSystem*>(r), right, up, forward);
        break;
    case RendererKind::Trail:
        AppendTrail(cp, static_cast<TrailRenderer*>(r));
        break;
    case RendererKind::Text:
        AppendText(cp, camera, static_cast<TextRenderer*>(r), right, up);
        break;
    }
}

void FramePlanBuilder::AddCamera(int cameraIndex, Camera* camera, const Light* light,
                                 const RenderSettings& settings) {
    m_plan.cameras.emplace_back();
    CameraPlan& cp = m_plan.cameras.back();
    SetUpView(cp, *camera);
    Transform* ct = camera->transform();
    const Vector3 right = ct->Right(), up = ct->Up(), forward = ct->Forward();
    SortVisible(cp, 1u << cameraIndex, forward);
    EmitMeshDraws(m_scratch.opaque, cp.opaque);

    auto& transparent = m_scratch.transparent;
    std::stable_sort(transparent.begin(), transparent.end(), ByOrderThenBackToFront);
    for (const TransparentItem& item : transparent)
        AppendTransparent(cp, camera, item.renderer, right, up, forward);
    // Text over the scene comes last, so nothing of the scene covers it.
    auto& textOnTop = m_scratch.textOnTop;
    std::stable_sort(textOnTop.begin(), textOnTop.end(), ByOrderThenBackToFront);
    for (const TransparentItem& item : textOnTop)
        AppendText(cp, camera, static_cast<TextRenderer*>(item.renderer), right, up);

    if (light && light->shadows != LightShadows::None && m_plan.hasLight)
        BuildShadows(cp, camera, light, settings);
}

} // namespace Tallowmere::Engine
