#include "engine/render/Gradient.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::Engine {

void GradientKey::Reflect(TypeBuilder<GradientKey>& t) {
    t.Field("time", &GradientKey::time).Required();
    t.Field("color", &GradientKey::color).Required();
}

void Gradient::Reflect(TypeBuilder<Gradient>& t) {
    t.Property("keys", &Gradient::Keys, &Gradient::SetKeys);
}

Gradient::Gradient(std::vector<GradientKey> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

void Gradient::SetKeys(std::vector<GradientKey> keys) {
    *this = Gradient(std::move(keys));
}

Gradient Gradient::TwoColor(const Color& from, const Color& to) {
    return Gradient({{0.0f, from}, {1.0f, to}});
}

void Gradient::AddKey(float time, const Color& color) {
    // A key with an existing time goes after its equals, matching the stable sort.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                               [](float t, const GradientKey& k) { return t < k.time; });
    m_keys.insert(it, {time, color});
}

Color Gradient::Evaluate(float t) const {
    if (m_keys.empty()) return Color::White();
    if (t <= m_keys.front().time) return m_keys.front().color;
    if (t >= m_keys.back().time) return m_keys.back().color;
    for (size_t i = 1; i < m_keys.size(); ++i) {
        const GradientKey& b = m_keys[i];
        if (t <= b.time) {
            const GradientKey& a = m_keys[i - 1];
            float span = b.time - a.time;
            // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.1 / 0.4 = 0.25.
            return Color::LerpUnclamped(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
        }
    }
    return m_keys.back().color;
}

} // namespace Tallowmere::Engine
