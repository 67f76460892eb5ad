#include "engine/render/Font.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <unordered_map>

namespace Tallowmere::Engine {

namespace {

// Side of a square atlas page in pixels. Rasterise uses it as the row stride and Layout as the uv
// divisor, so every page must have exactly this size.
constexpr int kPageSize = 1024;
// Pages beyond this many are a sign of many sizes piling up (window resizes); TrimAtlas starts over.
constexpr int kPageBudget = 4;
// Open size instances of one font kept at once; the least recently used goes first.
constexpr size_t kMaxOpenSizes = 24;
// Stands in for malformed UTF-8 input.
constexpr char32_t kReplacement = 0xFFFD;

// A function-local static exists from the first call on, so the path can be set or read even
// during static initialisation elsewhere.
std::string& DefaultPathSetting() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}
std::string& DefaultBoldPathSetting() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    return path;
}

// The attempt is made once and its result kept: after a failure every later load returns null
// without another try.
bool EnsureTtf() {
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("Font: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

int ClampPixelSize(int px) {
    return std::clamp(px, Font::kMinPixelSize, Font::kMaxPixelSize);
}

// Size in the high half, code point in the low half, so no two pairs collide: 'A' at 16 px is
// 0x0000001000000041.
uint64_t GlyphKey(int px, char32_t cp) {
    return (static_cast<uint64_t>(px) << 32) | static_cast<uint64_t>(cp);
}

// These characters allow a wrap, are trimmed at line ends and are never rasterised. A no-break
// space is not among them, so it holds words together.
bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t';
}

} // namespace

// Reads the anchor as a cell in a grid of three columns, numbered row by row. Value 5 is column 2
// of row 1, giving 1.0 here (right) and 0.5 from VerticalAlignmentOf (middle). Reordering the enum
// would break both.
float HorizontalAlignmentOf(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
float VerticalAlignmentOf(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

// Per-font state: the open sizes, the glyph cache, the atlas with its packing position, and the
// layout scratch space.
struct Font::Impl {
    struct Face {
        TTF_Font* font = nullptr;
        int ascent = 0;
        int descent = 0; // positive, below the baseline
        int lineSkip = 0;
        // The value of useCounter at the last request; the smallest one marks the size to evict.
        uint64_t lastUse = 0;
    };
    // Cached per size and code point. Measuring needs only the advance; the remaining fields are
    // filled by Rasterise.
    struct Glyph {
        int advance = 0;
        // Means attempted, not succeeded.
        bool rasterised = false;
        // Stays -1 for a glyph with nothing to draw: no ink, a failed render, or a bitmap too big
        // for a page.
        int page = -1;
        int atlasX = 0;
        int atlasY = 0;
        int width = 0;
        int height = 0;
        int left = 0; // ink left edge relative to the pen
        int top = 0;  // ink top edge above the baseline
    };
    // A half-open range of codePoints, with its width in pixels.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        int width = 0;
    };

    std::string path;
    // Must not change once a face is open, because the SDL stream points straight into this
    // buffer.
    std::vector<uint8_t> data; // the file; SDL_ttf reads faces from it
    std::map<int, Face> faces;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::vector<ImagePtr> pages;
    // Can be smaller than pages.size() after a Reset, which keeps the images for reuse. The last
    // page in use is the only one being filled.
    int pagesInUse = 0;
    int penX = 0;
    int penY = 0;
    int shelfHeight = 0;
    // Starts at 1 and grows with each Reset.
    uint64_t generation = 1;
    uint64_t useCounter = 0;
    // Scratch space for layouts, reused so that steady frames do not allocate.
    std::u32string codePoints;
    std::vector<Line> lines;

    // The body runs before the members are destroyed, so the file data is still there while the
    // faces close.
    ~Impl() {
        for (auto& [px, face] : faces)
            if (face.font) TTF_CloseFont(face.font);
    }

    // Returns the face for the clamped size, opening it if needed, or null on failure. The pointer
    // lasts until a later call evicts that size, so fetch it anew rather than keeping it.
    Face* GetFace(int px) {
        px = ClampPixelSize(px);
        auto it = faces.find(px);
        if (it != faces.end()) {
            it->second.lastUse = ++useCounter;
            // A size that failed to open is remembered as an empty entry, which avoids a new
            // attempt and a log line on each request.
            return it->second.font ? &it->second : nullptr;
        }
        // Closing a size leaves its cached glyphs and atlas pixels valid, since they no longer
        // depend on the open font.
        if (faces.size() >= kMaxOpenSizes) {
            auto oldest = std::min_element(faces.begin(), faces.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            if (oldest->second.font) TTF_CloseFont(oldest->second.font);
            faces.erase(oldest);
        }
        Face face;
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        // The 1 hands the stream to SDL_ttf, which frees it with the font or when opening fails.
        face.font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
        if (!face.font) {
            Log::Error("Font: cannot open " + path + " at " + std::to_string(px) + " px: " + TTF_GetError());
        } else {
            TTF_SetFontKerning(face.font, 1);
            face.ascent = TTF_FontAscent(face.font);
            // SDL_ttf reports the descent as a negative number; it is flipped so that heights can
            // be summed.
            face.descent = -TTF_FontDescent(face.font);
            face.lineSkip = TTF_FontLineSkip(face.font);
        }
        face.lastUse = ++useCounter;
        auto [inserted, ok] = faces.emplace(px, face);
        (void)ok;
        return inserted->second.font ? &inserted->second : nullptr;
    }

    // The reference survives later insertions, as unordered_map never moves its elements; only
    // Reset invalidates it. If the metrics fail, an advance of 0 is cached.
    Glyph& GetGlyph(Face& face, int px, char32_t cp) {
        auto [it, added] = glyphs.try_emplace(GlyphKey(px, cp));
        if (added) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (TTF_GlyphMetrics32(face.font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy,
                                   &advance) == 0)
                it->second.advance = advance;
        }
        return it->second;
    }

    int Kerning(Face& face, char32_t previous, char32_t cp) {
        // Zero marks the start of a line, where there is no pair to kern.
        if (!previous) return 0;
        return TTF_GetFontKerningSizeGlyphs32(face.font, static_cast<Uint32>(previous),
                                              static_cast<Uint32>(cp));
    }

    // Finds room for a w x h bitmap (with a one-pixel gap) on the shelves of the current page.
    bool Allocate(int w, int h, int& page, int& x, int& y) {
        // Larger bitmaps could never fit with a gap on both sides, so the limit is 1022 pixels
        // each way.
        if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
        // The shelf is full: move down by its tallest entry. From an empty atlas, a 10 x 12 bitmap
        // lands at (1, 1), the next one on that shelf at (12, 1), and the following shelf starts
        // at y 14 if nothing taller joined.
        if (pagesInUse == 0 || penX + w + 1 > kPageSize) {
            penX = 1;
            penY += shelfHeight;
            shelfHeight = 0;
        }
        // Earlier pages are never revisited, so space left on them stays unused until a Reset. An
        // image kept from before a Reset is taken before a new one is made.
        if (pagesInUse == 0 || penY + h + 1 > kPageSize) {
            if (pagesInUse == static_cast<int>(pages.size()))
                pages.push_back(std::make_shared<Image>(kPageSize, kPageSize));
            ++pagesInUse;
            penX = 1;
            penY = 1;
            shelfHeight = 0;
        }
        page = pagesInUse - 1;
        x = penX;
        y = penY;
        penX += w + 1;
        shelfHeight = std::max(shelfHeight, h + 1);
        return true;
    }

    void Rasterise(Face& face, char32_t cp, Glyph& glyph) {
        // Marked before anything can fail, so that a glyph which cannot be drawn is not tried
        // again in every layout.
        glyph.rasterised = true;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face.font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0)
            return;
        SDL_Surface* surface =
            TTF_RenderGlyph32_Blended(face.font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
        if (!surface) return;
        SDL_Surface* rgba = surface;
        // alphaAt depends on this exact pixel layout, with alpha in the top byte of each 32-bit
        // value.
        if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            if (!rgba) return;
        }
        SDL_LockSurface(rgba);
        // Rows are stepped by pitch because a surface may pad them; memcpy avoids assumptions
        // about alignment.
        auto alphaAt = [&](int x, int y) {
            const auto* row =
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
            uint32_t p;
            std::memcpy(&p, row + static_cast<ptrdiff_t>(x) * 4, 4);
            return static_cast<uint8_t>(p >> 24);
        };
        // The bounds start inverted, so x1 stays below x0 when no pixel has any alpha and the
        // glyph takes no atlas space.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                if (alphaAt(x, y) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        if (x1 >= x0) {
            int w = x1 - x0 + 1;
            int h = y1 - y0 + 1;
            int page = 0, ax = 0, ay = 0;
            if (Allocate(w, h, page, ax, ay)) {
                // SDL_ttf puts the pen at max(0, -minx) and the baseline at the ascent.
                int penInSurface = std::max(0, -minx);
                glyph.page = page;
                glyph.atlasX = ax;
                glyph.atlasY = ay;
                glyph.width = w;
                glyph.height = h;
                // With minx -2 the pen sits at surface column 2, so ink starting at column 0 gets
                // left -2. Likewise an ascent of 15 with the first ink in row 4 gives top 11.
                glyph.left = x0 - penInSurface;
                glyph.top = face.ascent - y0;
                Image& image = *pages[static_cast<size_t>(page)];
                std::vector<uint8_t>& pixels = image.MutablePixels();
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        size_t i =
                            (static_cast<size_t>(ay + y) * kPageSize + static_cast<size_t>(ax + x)) * 4;
                        // White everywhere with the coverage in alpha, so that multiplying by a
                        // text colour tints the glyph without darkening its edges.
                        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
                        pixels[i + 3] = alphaAt(x0 + x, y0 + y);
                    }
                }
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }

    // Width of code points [begin, end) without trailing spaces.
    int RangeWidth(Face& face, int px, size_t begin, size_t end) {
        // Trailing spaces are left out so that they do not shift centred or right-aligned lines.
        while (end > begin && IsSpace(codePoints[end - 1]))
            --end;
        int pen = 0;
        char32_t previous = 0;
        for (size_t i = begin; i < end; ++i) {
            // Layout advances its pen by this same sum; the two must match or alignment drifts
            // from the measured width.
            pen += Kerning(face, previous, codePoints[i]) + GetGlyph(face, px, codePoints[i]).advance;
            previous = codePoints[i];
        }
        return pen;
    }

    // Splits codePoints into lines at "\n" and, when wrapping, at the width.
    void BreakLines(Face& face, int px, bool wrap, float width) {
        lines.clear();
        const size_t n = codePoints.size();
        size_t paragraph = 0;
        // The comparison includes n so that a final newline yields an empty last line: "a\n" gives
        // two lines, and empty text gives one.
        while (paragraph <= n) {
            size_t paragraphEnd = paragraph;
            while (paragraphEnd < n && codePoints[paragraphEnd] != U'\n')
                ++paragraphEnd;
            size_t i = paragraph;
            if (i == paragraphEnd) lines.push_back({i, i, 0});
            while (i < paragraphEnd) {
                size_t lineStart = i;
                size_t lastSpace = SIZE_MAX;
                int pen = 0;
                char32_t previous = 0;
                size_t j = i;
                for (; j < paragraphEnd; ++j) {
                    char32_t cp = codePoints[j];
                    int step = Kerning(face, previous, cp) + GetGlyph(face, px, cp).advance;
                    // Spaces may run past the width, since they get trimmed. Requiring j >
                    // lineStart puts at least one character on each line, so a very narrow box
                    // cannot stall the loop.
                    if (wrap && !IsSpace(cp) && j > lineStart && static_cast<float>(pen + step) > width)
                        break;
                    if (IsSpace(cp)) lastSpace = j;
                    pen += step;
                    previous = cp;
                }
                size_t lineEnd = j;
                size_t next = j;
                // Steps back to the last space, or splits the word at j if there is none. With 10
                // px advances, no kerning and width 35, "aa bb" overflows at the first b: the line
                // ends at index 2 and the next starts at 3.
                if (j < paragraphEnd && lastSpace != SIZE_MAX && lastSpace > lineStart) {
                    lineEnd = lastSpace;
                    next = lastSpace;
                }
                // Spaces are swallowed only where a line was wrapped; those that open a paragraph
                // are kept as indentation.
                if (j < paragraphEnd) {
                    while (next < paragraphEnd && IsSpace(codePoints[next]))
                        ++next;
                }
                // Measured again because stepping back may have dropped characters already counted
                // in pen.
                lines.push_back({lineStart, lineEnd, RangeWidth(face, px, lineStart, lineEnd)});
                i = next;
            }
            if (paragraphEnd >= n) break;
            paragraph = paragraphEnd + 1;
        }
    }

    static int BlockHeight(const Face& face, int lineCount, int lineHeight) {
        if (lineCount <= 0) return 0;
        // The first line takes its full ascent and descent and each further one adds a step: 15 +
        // 4 with a step of 19 makes 57 for three lines.
        return face.ascent + face.descent + (lineCount - 1) * lineHeight;
    }

    static int StepBetweenLines(const Face& face, float lineSpacing) {
        // Rounded once here, so that all baselines are evenly spaced on whole pixels.
        return static_cast<int>(std::lround(static_cast<float>(face.lineSkip) * lineSpacing));
    }

    // Forgets every glyph and restarts packing, while open faces and page images are kept. Quads
    // made earlier now refer to areas that will be reused, which the new generation signals.
    void Reset() {
        glyphs.clear();
        for (auto& page : pages)
            page->Resize(kPageSize, kPageSize);
        pagesInUse = 0;
        penX = penY = shelfHeight = 0;
        ++generation;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

namespace {

// Every font loaded so far by path (null for files that could not be read), kept for the process.
std::map<std::string, std::shared_ptr<Font>>& LoadedFonts() {
    static std::map<std::string, std::shared_ptr<Font>> loaded;
    return loaded;
}

} // namespace

// Returns the font cached under this path, or reads the whole file into memory and opens it. Null
// means failure.
std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto& loaded = LoadedFonts();
    auto it = loaded.find(path);
    if (it != loaded.end()) return it->second; // a file that failed once is not retried (nor logged again)
    if (!EnsureTtf()) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Font: cannot read " + path);
        loaded.emplace(path, nullptr);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    std::shared_ptr<Font> font(new Font(std::move(impl)));
    // Opening one size up front shows whether the data is a usable font, so a bad file fails here
    // and not in a later layout.
    if (!font->m_impl->GetFace(16)) font = nullptr; // logged
    loaded.emplace(path, font);
    return font;
}

// Shares its cache with Load, so a key must not equal a path or another key in use: a known key
// returns the existing font and ignores the bytes.
std::shared_ptr<Font> Font::LoadFromMemory(const std::string& key, std::string bytes) {
    auto& loaded = LoadedFonts();
    auto it = loaded.find(key);
    if (it != loaded.end()) return it->second;
    if (!EnsureTtf()) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->path = key;
    impl->data.assign(bytes.begin(), bytes.end());
    std::shared_ptr<Font> font(new Font(std::move(impl)));
    if (!font->m_impl->GetFace(16)) font = nullptr; // logged
    loaded.emplace(key, font);
    return font;
}

// Looks the path up on each call, so SetDefaultPath affects later calls but not fonts already
// handed out.
std::shared_ptr<Font> Font::Default() {
    return Load(DefaultPathSetting());
}
std::shared_ptr<Font> Font::DefaultBold() {
    return Load(DefaultBoldPathSetting());
}
const std::string& Font::DefaultPath() {
    return DefaultPathSetting();
}
void Font::SetDefaultPath(std::string path) {
    DefaultPathSetting() = std::move(path);
}
const std::string& Font::DefaultBoldPath() {
    return DefaultBoldPathSetting();
}
void Font::SetDefaultBoldPath(std::string path) {
    DefaultBoldPathSetting() = std::move(path);
}

const std::string& Font::Path() const {
    return m_impl->path;
}

bool Font::HasGlyph(char32_t codePoint) const {
    // Which characters a font covers does not depend on the size, so the one opened at load time
    // serves.
    Impl::Face* face = m_impl->GetFace(16);
    return face && TTF_GlyphIsProvided32(face->font, static_cast<Uint32>(codePoint)) != 0;
}

// These metrics, like Descent and LineHeight, are whole pixels for the clamped size, and 0 if that
// size cannot be opened.
int Font::Ascent(int pixelSize) const {
    Impl::Face* face = m_impl->GetFace(pixelSize);
    return face ? face->ascent : 0;
}
int Font::Descent(int pixelSize) const {
    Impl::Face* face = m_impl->GetFace(pixelSize);
    return face ? face->descent : 0;
}
int Font::LineHeight(int pixelSize) const {
    Impl::Face* face = m_impl->GetFace(pixelSize);
    return face ? face->lineSkip : 0;
}

// Uses the same line breaking as Layout but touches no atlas page, so measuring costs no
// rasterising. A wrapWidth of 0 or less means no wrapping.
Vector2 Font::Measure(std::string_view text, int pixelSize, float wrapWidth, float lineSpacing) const {
    int px = ClampPixelSize(pixelSize);
    Impl::Face* face = m_impl->GetFace(px);
    if (!face || text.empty()) return Vector2(0.0f);
    DecodeUtf8(text, m_impl->codePoints);
    m_impl->BreakLines(*face, px, wrapWidth > 0.0f, wrapWidth);
    int width = 0;
    for (const auto& line : m_impl->lines)
        width = std::max(width, line.width);
    int count = static_cast<int>(m_impl->lines.size());
    return Vector2(static_cast<float>(width), static_cast<float>(Impl::BlockHeight(
                                                  *face, count, Impl::StepBetweenLines(*face, lineSpacing))));
}

void Font::Layout(std::string_view text, const TextLayoutSettings& settings, TextLayout& out) const {
    out.quads.clear();
    out.size = Vector2(0.0f);
    out.lineCount = 0;
    out.fits = true;
    int px = ClampPixelSize(settings.pixelSize);
    out.pixelSize = px;
    out.generation = m_impl->generation;
    Impl::Face* face = m_impl->GetFace(px);
    if (!face || text.empty()) return;
    Impl& impl = *m_impl;
    DecodeUtf8(text, impl.codePoints);
    const float width = settings.extents.x;
    const float height = settings.extents.y;
    const bool wrap = settings.wrap && width > 0.0f;
    impl.BreakLines(*face, px, wrap, width);

    const int step = Impl::StepBetweenLines(*face, settings.lineSpacing);
    int count = static_cast<int>(impl.lines.size());
    int widest = 0;
    for (const auto& line : impl.lines)
        widest = std::max(widest, line.width);
    // A width of 0 or less counts as unlimited here; the height below has no such exemption.
    if (!wrap && width > 0.0f && static_cast<float>(widest) > width) out.fits = false;
    if (wrap && static_cast<float>(widest) > width) out.fits = false; // a single glyph wider than the box
    if (static_cast<float>(Impl::BlockHeight(*face, count, step)) > height) out.fits = false;
    // Drops whole lines from the end until the block fits, while fits stays false to report the
    // loss. With ascent 15, descent 4 and step 19, a height of 40 keeps two lines (38) and drops
    // the third (57).
    if (settings.truncate) {
        int fitting = 0;
        while (fitting < count && static_cast<float>(Impl::BlockHeight(*face, fitting + 1, step)) <= height)
            ++fitting;
        count = fitting;
    }
    out.lineCount = count;
    // Measured anew, as the widest line may have been among those dropped.
    widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, impl.lines[static_cast<size_t>(i)].width);
    const int blockHeight = Impl::BlockHeight(*face, count, step);
    out.size = Vector2(static_cast<float>(widest), static_cast<float>(blockHeight));
    if (count == 0) return;

    const float vertical = VerticalAlignmentOf(settings.alignment);
    const float horizontal = HorizontalAlignmentOf(settings.alignment);
    // The block's top edge, then each baseline below it, all on whole pixels.
    const int top =
        static_cast<int>(std::lround(height - (height - static_cast<float>(blockHeight)) * vertical));
    // In a box 100 high, a middle-aligned block of 38 has its top at 69; with ascent 15 the
    // baselines fall at 54 and then 35, as y grows upwards.
    int baseline = top - face->ascent;
    for (int li = 0; li < count; ++li, baseline -= step) {
        const Impl::Line& line = impl.lines[static_cast<size_t>(li)];
        // A line of 80 centred in 200 starts at 60. One wider than the box starts at a negative x
        // and overhangs both sides evenly.
        int pen = static_cast<int>(std::lround((width - static_cast<float>(line.width)) * horizontal));
        char32_t previous = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            char32_t cp = impl.codePoints[i];
            pen += impl.Kerning(*face, previous, cp);
            previous = cp;
            Impl::Glyph& glyph = impl.GetGlyph(*face, px, cp);
            if (!glyph.rasterised && !IsSpace(cp)) impl.Rasterise(*face, cp, glyph);
            // Glyphs without a bitmap add no quad, but their advance below still moves the pen.
            if (glyph.page >= 0) {
                GlyphQuad quad;
                quad.min = Vector2(static_cast<float>(pen + glyph.left),
                                   static_cast<float>(baseline + glyph.top - glyph.height));
                quad.max =
                    quad.min + Vector2(static_cast<float>(glyph.width), static_cast<float>(glyph.height));
                constexpr float inv = 1.0f / static_cast<float>(kPageSize);
                // Atlas rows run downwards, so uvMin is the glyph's top left corner although
                // quad.min is its bottom left on screen.
                quad.uvMin =
                    Vector2(static_cast<float>(glyph.atlasX) * inv, static_cast<float>(glyph.atlasY) * inv);
                quad.uvMax = Vector2(static_cast<float>(glyph.atlasX + glyph.width) * inv,
                                     static_cast<float>(glyph.atlasY + glyph.height) * inv);
                // A plain pointer into the font's own pages, so the font must outlive the layout.
                quad.page = impl.pages[static_cast<size_t>(glyph.page)].get();
                out.quads.push_back(quad);
            }
            pen += glyph.advance;
        }
    }
}

// Binary search for the largest size whose text fits the box. It relies on larger sizes never
// fitting where smaller ones fail. The bounds may come in either order.
int Font::BestFitSize(std::string_view text, const TextLayoutSettings& settings, int minPixelSize,
                      int maxPixelSize) const {
    int low = ClampPixelSize(std::min(minPixelSize, maxPixelSize));
    int high = ClampPixelSize(std::max(minPixelSize, maxPixelSize));
    Impl& impl = *m_impl;
    DecodeUtf8(text, impl.codePoints);
    const bool wrap = settings.wrap && settings.extents.x > 0.0f;
    auto fits = [&](int px) {
        Impl::Face* face = impl.GetFace(px);
        if (!face) return false;
        // The decoded text is shared by all probes; only the line breaks change with the size.
        impl.BreakLines(*face, px, wrap, settings.extents.x);
        int widest = 0;
        for (const auto& line : impl.lines)
            widest = std::max(widest, line.width);
        int blockHeight = Impl::BlockHeight(*face, static_cast<int>(impl.lines.size()),
                                            Impl::StepBetweenLines(*face, settings.lineSpacing));
        // Unlike in Layout, a width of 0 is a real limit here, which only text without width can
        // meet.
        return static_cast<float>(widest) <= settings.extents.x &&
               static_cast<float>(blockHeight) <= settings.extents.y;
    };
    // The smallest size is returned even though the text overflows, so the caller cannot take the
    // result as proof of a fit.
    if (!fits(low)) return low;
    while (low < high) {
        // Rounds up so that low = mid always advances; with 10 and 11 left, rounding down would
        // probe 10 forever. If 13 is the largest fit in 10 to 20, the probes are 15, 12, 13, 14.
        int mid = low + (high - low + 1) / 2;
        if (fits(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

const std::vector<ImagePtr>& Font::Pages() const {
    return m_impl->pages;
}
uint64_t Font::Generation() const {
    return m_impl->generation;
}

// Acts once a fifth page is in use. Do not call it between building a layout and drawing it,
// because the quads would lose their glyphs.
void Font::TrimAtlas() {
    if (m_impl->pagesInUse > kPageBudget) m_impl->Reset();
}

// Visits the loaded fonts; entries for failed loads are null and skipped.
void Font::TrimAtlases() {
    for (auto& [path, font] : LoadedFonts())
        if (font) font->TrimAtlas();
}

// Decodes UTF-8 without ever failing: malformed parts become U+FFFD and decoding goes on. The
// bytes E2 82 AC build up as 0x2, 0x82, 0x20AC.
void Font::DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        char32_t cp = 0;
        int extra = 0;
        char32_t minimum = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
            minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
            minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
            minimum = 0x10000;
        } else {
            // A stray continuation byte or an impossible lead byte is replaced on its own, and
            // decoding resumes at the next byte.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            // Also stops at the end of the text, so a truncated sequence never reads past it.
            if (j >= n || (s[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[j] & 0x3F);
        }
        // Rejects overlong forms, surrogates and values beyond Unicode. C0 80 decodes to 0, below
        // the two-byte minimum of 0x80, so it becomes one replacement and not a null character.
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            i = j; // a missing continuation byte starts the next character
            continue;
        }
        out.push_back(cp);
        i = j;
    }
}

} // namespace Tallowmere::Engine
