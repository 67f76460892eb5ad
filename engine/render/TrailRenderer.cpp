#include "engine/render/TrailRenderer.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Tallowmere::Engine {

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    AnimatedFields::Field(t, "time", &TrailRenderer::time);
    AnimatedFields::Field(t, "startWidth", &TrailRenderer::startWidth);
    AnimatedFields::Field(t, "endWidth", &TrailRenderer::endWidth);
    AnimatedFields::Field(t, "startColor", &TrailRenderer::startColor);
    AnimatedFields::Field(t, "endColor", &TrailRenderer::endColor);
    t.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    t.Field("emitting", &TrailRenderer::emitting);
    t.Field("useUnscaledTime", &TrailRenderer::useUnscaledTime);
    t.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A trail starts where the object is now, not where it was when it was last drawn.
    m_points.clear();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3(0.0f);
    return m_points[static_cast<size_t>(index)].position;
}

float TrailRenderer::WidthAt(float age) const {
    // Without a positive lifetime a point counts as fully aged.
    float t = time > 0.0f ? Mathf::Clamp01(age / time) : 1.0f;
    return Mathf::Lerp(startWidth, endWidth, t);
}

Color TrailRenderer::ColorAt(float age) const {
    float t = time > 0.0f ? Mathf::Clamp01(age / time) : 1.0f;
    return Color::Lerp(startColor, endColor, t);
}

void TrailRenderer::Simulate(float dt) {
    if (!(dt > 0.0f)) dt = 0.0f;
    for (Point& p : m_points)
        p.age += dt;
    // Points age by the same dt and are appended at age 0, so the expired ones form a prefix that
    // one erase removes.
    auto expired =
        std::find_if(m_points.begin(), m_points.end(), [&](const Point& p) { return p.age < time; });
    m_points.erase(m_points.begin(), expired);
    if (!emitting) return;
    Vector3 here = transform()->Position();
    // The floor of 1e-4 keeps a still object from adding a point each step when minVertexDistance
    // is 0.
    if (m_points.empty() ||
        glm::distance(m_points.back().position, here) >= std::max(minVertexDistance, 1e-4f))
        m_points.push_back({here, 0.0f});
}

Bounds TrailRenderer::Bounds() const {
    Vector3 here = transform()->Position();
    Engine::Bounds b(here, Vector3(0.0f));
    for (const Point& p : m_points)
        b.Encapsulate(p.position);
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

} // namespace Tallowmere::Engine
