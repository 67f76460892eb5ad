#include "engine/ui/UIText.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/render/RenderCodecs.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Tallowmere::Engine {

void UIText::Reflect(TypeBuilder<UIText>& t) {
    t.Field("text", &UIText::text);
    t.Field("fontSize", &UIText::fontSize);
    t.Field("fontStyle", &UIText::fontStyle);
    t.Field("font", &UIText::font);
    t.Field("alignment", &UIText::alignment);
    t.Field("horizontalOverflow", &UIText::horizontalOverflow);
    t.Field("verticalOverflow", &UIText::verticalOverflow);
    AnimatedFields::Field(t, "lineSpacing", &UIText::lineSpacing);
    t.Field("bestFit", &UIText::bestFit);
    t.Field("minSize", &UIText::minSize);
    t.Field("maxSize", &UIText::maxSize);
    t.Field("outlineColor", &UIText::outlineColor);
    t.Field("outlineWidth", &UIText::outlineWidth);
    t.Method("SetText", &UIText::SetText);
}

namespace {

int PixelSizeFor(int size, float scale) {
    return std::max(Font::kMinPixelSize, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

// The tolerance is relative above 1 and absolute below it: 0.002 for b = 2, 0.001 for b = 0.5.
bool Near(float a, float b) {
    return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b));
}

} // namespace

// A font set on the label wins outright; fontStyle only chooses between the two defaults.
Font* UIText::ActiveFont() const {
    if (font) return font.get();
    return (fontStyle == FontStyle::Bold ? Font::DefaultBold() : Font::Default()).get();
}

const TextLayout& UIText::LayoutFor(float scale) const {
    Font* f = ActiveFont();
    auto* rect = GetRectTransform();
    // The key must hold every input of the layout, because the public fields can be written
    // without any notice to this class. A new setting that is left out of it would keep showing
    // the old layout.
    LayoutKey key;
    key.text = text;
    key.pixelSize = PixelSizeFor(fontSize, scale);
    // Reference units become pixels here: 200 by 50 at scale 1.5 is laid out in 300 by 75.
    key.extents = rect ? rect->Size() * scale : Vector2(0.0f);
    key.alignment = alignment;
    key.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    key.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    key.lineSpacing = lineSpacing;
    key.bestFit = bestFit;
    key.bestMin = PixelSizeFor(minSize, scale);
    key.bestMax = PixelSizeFor(maxSize, scale);
    key.font = f;
    key.generation = f ? f->Generation() : 0;
    if (m_hasLayout && key == m_key) return m_layout;

    m_key = key;
    m_hasLayout = true;
    // The empty layout is cached too; once a font is available the key differs and the text is
    // laid out.
    if (!f) {
        m_layout = TextLayout{};
        return m_layout;
    }
    TextLayoutSettings settings;
    settings.pixelSize = key.pixelSize;
    settings.extents = key.extents;
    settings.alignment = alignment;
    settings.wrap = key.wrap;
    settings.truncate = key.truncate;
    settings.lineSpacing = lineSpacing;
    // Needs the extents and wrapping set above, since the fit is judged against them.
    if (bestFit) settings.pixelSize = f->BestFitSize(text, settings, key.bestMin, key.bestMax);
    f->Layout(text, settings, m_layout);
    return m_layout;
}

int UIText::DrawnPixelSize() const {
    return LayoutFor(CanvasScale()).pixelSize;
}

const TextLayout& UIText::CurrentLayout() const {
    return LayoutFor(CanvasScale());
}

void UIText::Draw(const UIDrawContext& context) const {
    Color c = color * Tint();
    c.a *= context.groupAlpha;
    auto* rect = GetRectTransform();
    if (c.a <= 0.0f || !rect || text.empty()) return;
    const float scale = context.canvasScale;
    const TextLayout& layout = LayoutFor(scale);
    if (layout.quads.empty()) return;
    const Vector2 origin = rect->Rect().Min();
    const Matrix4x4& m = context.localToScreen;
    // Upright and at the canvas scale: glyph bitmaps land on whole pixels, one texel per pixel.
    const bool pixelAligned = std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f &&
                              Near(m[0][0], scale) && Near(m[1][1], scale);
    Vector2 screenOrigin(0.0f);
    if (pixelAligned) {
        screenOrigin = context.ToScreen(origin);
        screenOrigin = Vector2(std::round(screenOrigin.x), std::round(screenOrigin.y));
    }
    // The glyphs once, shifted by a local offset (reference units) and tinted.
    auto drawGlyphs = [&](Vector2 offset, const Color& tint) {
        if (pixelAligned) {
            const Vector2 at =
                screenOrigin + Vector2(std::round(offset.x * scale), std::round(offset.y * scale));
            for (const GlyphQuad& q : layout.quads)
                context.list->AddQuad(q.page, at + q.min, at + q.max, q.uvMin, q.uvMax, tint);
            return;
        }
        for (const GlyphQuad& q : layout.quads)
            context.AddRect(q.page, origin + offset + q.min / scale, origin + offset + q.max / scale, q.uvMin,
                            q.uvMax, tint);
    };
    if (outlineColor.a > 0.0f && outlineWidth > 0.0f) {
        const float reach = outlineWidth * static_cast<float>(fontSize);
        // Eight copies around the text: the outline fades with the text and its canvas groups.
        Color outline = outlineColor;
        outline.a *= c.a;
        constexpr float kDiagonal = 0.70710678f;
        const Vector2 directions[8] = {{1, 0},
                                       {-1, 0},
                                       {0, 1},
                                       {0, -1},
                                       {kDiagonal, kDiagonal},
                                       {-kDiagonal, kDiagonal},
                                       {kDiagonal, -kDiagonal},
                                       {-kDiagonal, -kDiagonal}};
        for (const Vector2& direction : directions)
            drawGlyphs(direction * reach, outline);
    }
    drawGlyphs(Vector2(0.0f), c);
}

// The height depends on the current width when wrapping is on, so a caller must set the width
// before asking for the height. It measures at fontSize even when bestFit is on.
float UIText::PreferredSize(int axis) const {
    Font* f = ActiveFont();
    if (!f || text.empty()) return 0.0f;
    float scale = CanvasScale();
    int px = PixelSizeFor(fontSize, scale);
    float wrapWidth = 0.0f;
    if (axis == 1 && horizontalOverflow == HorizontalWrapMode::Wrap) {
        if (auto* rect = GetRectTransform()) wrapWidth = rect->Size().x * scale;
    }
    Vector2 size = f->Measure(text, px, wrapWidth, lineSpacing);
    return size[axis] / scale;
}

} // namespace Tallowmere::Engine
