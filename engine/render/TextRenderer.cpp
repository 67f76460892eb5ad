#include "engine/render/TextRenderer.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCodecs.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

void TextRenderer::Reflect(TypeBuilder<TextRenderer>& t) {
    t.Field("text", &TextRenderer::text);
    AnimatedFields::Field(t, "color", &TextRenderer::color);
    AnimatedFields::Field(t, "size", &TextRenderer::size);
    t.Field("alignment", &TextRenderer::alignment);
    t.Field("facing", &TextRenderer::facing);
    t.Field("depthTest", &TextRenderer::depthTest);
    t.Field("bold", &TextRenderer::bold);
    t.Field("font", &TextRenderer::font);
    AnimatedFields::Field(t, "lineSpacing", &TextRenderer::lineSpacing);
    AnimatedFields::Field(t, "outlineWidth", &TextRenderer::outlineWidth);
    AnimatedFields::Field(t, "outlineColor", &TextRenderer::outlineColor);
}

namespace {

// Measuring at a fixed size keeps bounds independent of the camera; hinting at the drawn size moves
// edges by a pixel or so, which the bounds' margin absorbs.
constexpr int kMeasurePixelSize = 64;
constexpr float kBoundsMargin = 0.1f; // of the font size

// World scale along x and y is the length of the matrix's first two columns, which rotation leaves
// unchanged.
Vector2 ScaleOf(const Matrix4x4& m) {
    return Vector2(glm::length(Vector3(m[0])), glm::length(Vector3(m[1])));
}

} // namespace

Font* TextRenderer::ActiveFont() const {
    if (font) return font.get();
    return (bold ? Font::DefaultBold() : Font::Default()).get();
}

Vector2 TextRenderer::MeasuredEms() const {
    Font* f = ActiveFont();
    MeasureKey key{text, f, lineSpacing};
    if (m_hasMeasure && key == m_measureKey) return m_measured;
    m_measureKey = std::move(key);
    m_hasMeasure = true;
    m_measured = f && !text.empty() ? f->Measure(text, kMeasurePixelSize, 0.0f, lineSpacing) /
                                          static_cast<float>(kMeasurePixelSize)
                                    : Vector2(0.0f);
    return m_measured;
}

void TextRenderer::LocalRect(Vector2& min, Vector2& max) const {
    min = max = Vector2(0.0f);
    // The negated comparison also rejects NaN.
    if (!(size > 0.0f)) return;
    Vector2 block = MeasuredEms() * size;
    if (block.x <= 0.0f && block.y <= 0.0f) return;
    const float h = HorizontalAlignmentOf(alignment);
    const float v = VerticalAlignmentOf(alignment);
    // With h = v = 0.5 a 2 x 1 block spans (-1, -0.5) to (1, 0.5); v = 1 puts its lower edge on
    // the position.
    min = Vector2(-block.x * h, block.y * (v - 1.0f));
    max = Vector2(block.x * (1.0f - h), block.y * v);
}

int TextRenderer::PixelSizeFor(const Camera& camera) const {
    if (text.empty() || !(size > 0.0f)) return 0;
    Transform* t = transform();
    if (!t) return 0;
    float pixelsPerUnit = camera.PixelsPerUnitAt(t->Position());
    // Size 0.5 at scale 2 and 40 pixels per unit gives 40 pixels.
    float desired = size * ScaleOf(t->LocalToWorldMatrix()).y * pixelsPerUnit;
    if (!(desired > 0.0f) || !std::isfinite(desired)) return 0;
    return static_cast<int>(std::clamp(std::lround(desired), static_cast<long>(Font::kMinPixelSize),
                                       static_cast<long>(Font::kMaxPixelSize)));
}

const TextLayout& TextRenderer::LayoutAt(int pixelSize) const {
    Font* f = ActiveFont();
    // The generation is part of the key, so quads are laid out again once the font's generation
    // moves on. The returned reference is to the single cache slot: a call with another key
    // overwrites it.
    LayoutKey key{text, f, pixelSize, alignment, lineSpacing, f ? f->Generation() : 0};
    if (m_hasLayout && key == m_layoutKey) return m_layout;
    m_layoutKey = std::move(key);
    m_hasLayout = true;
    if (!f || text.empty() || pixelSize <= 0) {
        m_layout = TextLayout{};
        return m_layout;
    }
    TextLayoutSettings settings;
    settings.pixelSize = pixelSize;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    f->Layout(text, settings, m_layout);
    return m_layout;
}

Bounds TextRenderer::Bounds() const {
    Transform* t = transform();
    if (!t) return Engine::Bounds();
    Vector2 min, max;
    LocalRect(min, max);
    if (min == max) return Engine::Bounds(t->Position(), Vector3(0.0f));
    const float pad = size * (kBoundsMargin + std::max(outlineWidth, 0.0f));
    min -= Vector2(pad);
    max += Vector2(pad);
    const Matrix4x4& m = t->LocalToWorldMatrix();
    if (facing == TextFacing::Fixed)
        return Engine::Bounds::FromMinMax(Vector3(min, 0.0f), Vector3(max, 0.0f)).Transformed(m);
    // A billboard turns to every camera: the sphere its farthest corner sweeps.
    Vector2 scale = ScaleOf(m);
    Vector2 far = glm::max(glm::abs(min), glm::abs(max)) * scale;
    return Engine::Bounds(t->Position(), Vector3(2.0f * glm::length(far)));
}

} // namespace Tallowmere::Engine
