#pragma once
// Text in the world: floating popups (damage numbers, "+5" coins) and labels in the scene. The text
// sits at its object's position, placed about it by `alignment` (MiddleCenter: centred on it;
// LowerCenter: standing on it), `size` world units per line of font (times the object's scale, so a
// popup grows with its transform) and tinted by `color` times the material's main colour.
//
// - Billboard text faces every camera upright on its screen; Fixed text lies in the object's x-y plane
//   and reads from the object's -z side, like a sprite (mirrored from behind).
// - It draws after the rest of the scene's transparent things and, unless depthTest is set, over
//   everything in the scene (the UI still draws over it), so a number is never hidden inside the enemy
//   it belongs to. Texts sort by sortingOrder, then back to front.
// - Glyphs are rasterised at the pixel size the text covers on screen (engine/render/Font), so it is
//   crisp at any distance; an upright billboard of even scale also sits on whole screen pixels.
// - An outline of outlineWidth (a fraction of the font size) in outlineColor keeps it readable over any
//   background; it fades with the text's alpha.
// Everything it shows is readable without graphics: LocalRect, PixelSizeFor, LayoutAt, Bounds.
// Owned by its scene object.

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <string>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class Camera;

enum class TextFacing : uint8_t { Billboard, Fixed };

class TextRenderer final : public Renderer {
public:
    TextRenderer() : Renderer(RendererKind::Text) {}

    std::string text;
    Color color = Color::White();
    // World units per line of font (the font size) before the object's scale; 0 or less shows nothing.
    float size = 0.5f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    TextFacing facing = TextFacing::Billboard;
    // Hidden behind nearer scene geometry instead of drawn on top.
    bool depthTest = false;
    bool bold = false;
    // Null: the default regular or bold font.
    FontPtr font;
    // Multiplies the distance between baselines.
    float lineSpacing = 1.0f;
    // Outline thickness as a fraction of the font size (0: none).
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();

    // The font drawn with (null when none could be loaded).
    Font* ActiveFont() const;
    // The block of lines in the object's local units relative to its position (x right, y up as it
    // faces the viewer), before scale and facing; both corners 0 when there is nothing to show.
    void LocalRect(Vector2& min, Vector2& max) const;
    // The pixel size glyphs are rasterised at when `camera` draws the text now; 0 when the text is
    // empty, has no size, or its position is at or behind the camera.
    int PixelSizeFor(const Camera& camera) const;
    // Glyph quads at a pixel size, in pixels relative to the text's position (y up), laid out by
    // alignment and lineSpacing; kept until the text, the settings or the font's atlas change.
    const TextLayout& LayoutAt(int pixelSize) const;

    Engine::Bounds Bounds() const override;

    static void Reflect(TypeBuilder<TextRenderer>& t);

private:
    struct MeasureKey {
        std::string text;
        const Font* font = nullptr;
        float lineSpacing = 1.0f;
        bool operator==(const MeasureKey&) const = default;
    };
    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        int pixelSize = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        float lineSpacing = 1.0f;
        uint64_t generation = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    // The size of the block of lines, in font sizes (at a reference pixel size).
    Vector2 MeasuredEms() const;

    mutable MeasureKey m_measureKey;
    mutable Vector2 m_measured{0.0f};
    mutable bool m_hasMeasure = false;
    mutable LayoutKey m_layoutKey;
    mutable TextLayout m_layout;
    mutable bool m_hasLayout = false;
};

} // namespace Tallowmere::Engine
