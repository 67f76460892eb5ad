#pragma once
// A TrueType font rasterised on demand into glyph atlas pages (Images), shared by the UI canvas and
// the renderer's world-space text. Glyphs are rasterised at the exact pixel size they are drawn at, so
// text stays crisp at every window size; each (size, character) is rasterised once and kept in the
// atlas. Text is UTF-8; "\n" breaks a line. Layout measures, wraps, aligns and fits text into a
// rectangle and returns one textured quad per visible glyph.
// Fonts are shared: Load returns the same instance for the same path. Main thread only.

#include "engine/core/MathTypes.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

// Where text sits in its rectangle: vertical position (upper, middle, lower), then horizontal.
enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1: left, centre, right.
float HorizontalAlignmentOf(TextAnchor anchor);
// 0, 0.5 or 1: upper, middle, lower.
float VerticalAlignmentOf(TextAnchor anchor);

struct TextLayoutSettings {
    int pixelSize = 16;
    // The rectangle in pixels. With a zero width nothing wraps and alignment is about x = 0.
    Vector2 extents{0.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Break lines (at spaces, or inside a word that is wider than the rectangle) to fit the width.
    bool wrap = false;
    // Keep only the lines that fit the rectangle's height.
    bool truncate = false;
    // Multiplies the distance between baselines.
    float lineSpacing = 1.0f;
};

// One glyph to draw: a rectangle in pixels relative to the rectangle's bottom-left corner (y up), at
// whole-pixel positions, and its place in an atlas page (uv (0, 0) is the page's top left).
struct GlyphQuad {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
    const Image* page = nullptr;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    // Width of the widest line and height of the block of lines, in pixels.
    Vector2 size{0.0f};
    int lineCount = 0;
    // Whether the text fits the extents (every line within the width, the lines within the height).
    bool fits = true;
    int pixelSize = 0;
    // The font's atlas generation the quads refer to (see Font::Generation).
    uint64_t generation = 0;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font at a TrueType file; the same instance for the same path. Null when the file cannot be
    // read as a font: the error is logged once and the file not tried again.
    static std::shared_ptr<Font> Load(const std::string& path);
    // A font from the bytes of a TrueType file, kept under `key` (the same instance for the same key);
    // null when the bytes are not a font (the error is logged once).
    static std::shared_ptr<Font> LoadFromMemory(const std::string& key, std::string bytes);
    // The regular and bold default fonts, from the paths below.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> DefaultBold();
    // The default font files (DejaVu Sans from fonts-dejavu-core unless set).
    static const std::string& DefaultPath();
    static void SetDefaultPath(std::string path);
    static const std::string& DefaultBoldPath();
    static void SetDefaultBoldPath(std::string path);

    const std::string& Path() const;
    bool HasGlyph(char32_t codePoint) const;

    // Vertical metrics at a pixel size: ascent above the baseline, descent below it (positive), and
    // the distance between baselines.
    int Ascent(int pixelSize) const;
    int Descent(int pixelSize) const;
    int LineHeight(int pixelSize) const;

    // Size of the text's block of lines, wrapped at wrapWidth when that is above 0.
    Vector2 Measure(std::string_view text, int pixelSize, float wrapWidth = 0.0f,
                    float lineSpacing = 1.0f) const;
    // Lays the text out in the rectangle; rasterises glyphs not yet in the atlas.
    void Layout(std::string_view text, const TextLayoutSettings& settings, TextLayout& out) const;
    // The largest pixel size in [minPixelSize, maxPixelSize] at which the text fits the extents (the
    // smallest when none does).
    int BestFitSize(std::string_view text, const TextLayoutSettings& settings, int minPixelSize,
                    int maxPixelSize) const;

    // The atlas pages (white glyphs, coverage in alpha). Pages are never freed while the font lives.
    const std::vector<ImagePtr>& Pages() const;
    // Counts atlas resets; quads from an older generation are stale.
    uint64_t Generation() const;
    // Empties the atlas when it has grown past its budget (many sizes after window resizes). Call
    // between frames, never while a draw list with this font's quads is being built.
    void TrimAtlas();
    // TrimAtlas of every loaded font. The scene renderer calls it at the start of every presented frame,
    // before the world text and the UI lay out their glyphs, so their quads stay valid for the frame.
    static void TrimAtlases();

    // UTF-8 to code points; malformed bytes become U+FFFD.
    static void DecodeUtf8(std::string_view text, std::u32string& out);

    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

using FontPtr = std::shared_ptr<Font>;

// Content reads a font as the path of a TrueType file in the content tree, or null for the default
// (engine/render/RenderCodecs.h).
template <class T, class Enable>
struct Codec;
template <>
struct Codec<FontPtr, void>;

} // namespace Tallowmere::Engine
