/*
 * Checks the path from text to screen: decoding UTF-8, laying glyphs out as quads in a box,
 * choosing a size, and drawing a label through a scaled canvas. The font tests share the default
 * font, fetched before the test body runs, and their layout cases go through one helper that fills
 * the settings. The label test needs a canvas in a stepped world instead, because its pixel size
 * follows the canvas scale, which is read after a step once the screen has changed.
 */
#include "UITestFixture.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::Default();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can
        // dereference the font without checking it.
        ASSERT_TRUE(font) << "DejaVu Sans from fonts-dejavu-core at " << Font::DefaultPath();
    }
    // Runs one layout from fresh settings, so no option leaks from one call to the next. The
    // defaults give one unwrapped, uncut line per line break, starting at the upper left.
    TextLayout Lay(const std::string& text, int px, Vector2 extents,
                   TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = false, bool truncate = false) {
        TextLayoutSettings s;
        s.pixelSize = px;
        s.extents = extents;
        s.alignment = anchor;
        s.wrap = wrap;
        s.truncate = truncate;
        TextLayout layout;
        font->Layout(text, s, layout);
        return layout;
    }
    FontPtr font;
};

TEST_F(FontTest, TheGameSymbolsHaveGlyphs) {
    for (char32_t c : {U'$', U'\u00A4', U'0', U'9', U'+', U'x', U'.'})
        EXPECT_TRUE(font->HasGlyph(c)) << int(c);
    TextLayout layout = Lay("+25\u00A4 150$", 32, Vector2(400, 100));
    // Nine characters go in; the space yields no quad, which leaves eight.
    EXPECT_EQ(layout.quads.size(), 8u) << "every visible character has a glyph, the space none";
    EXPECT_EQ(Font::Load(Font::DefaultPath()), font) << "one instance per file";
    EXPECT_TRUE(Font::DefaultBold());
    // The sink has to exist before the two failing loads, or it could not count what they log.
    MemoryLogSink log;
    EXPECT_EQ(Font::Load("/nonexistent/missing-font.ttf"), nullptr);
    EXPECT_EQ(Font::Load("/nonexistent/missing-font.ttf"), nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << "a label drawing every frame logs a missing font once";
}

TEST_F(FontTest, GlyphsLandOnWholePixelsOneTexelEach) {
    TextLayout layout = Lay("Crisp Level 12", 27, Vector2(500, 100), TextAnchor::MiddleCenter);
    ASSERT_FALSE(layout.quads.empty());
    for (const GlyphQuad& q : layout.quads) {
        EXPECT_EQ(q.min.x, std::round(q.min.x));
        EXPECT_EQ(q.min.y, std::round(q.min.y));
        // The page width scales both axes, so the check relies on glyph pages being square. A quad
        // 12 pixels wide must span 12 texels, which avoids any resampling blur.
        float page = static_cast<float>(q.page->Width());
        EXPECT_NEAR((q.uvMax.x - q.uvMin.x) * page, q.max.x - q.min.x, 1e-3f);
        EXPECT_NEAR((q.uvMax.y - q.uvMin.y) * page, q.max.y - q.min.y, 1e-3f);
    }
    // The same text at twice the pixel size is rasterised anew, about twice as wide.
    Vector2 small = font->Measure("Crisp Level 12", 20);
    Vector2 large = font->Measure("Crisp Level 12", 40);
    EXPECT_NEAR(large.x / small.x, 2.0f, 0.1f);
    EXPECT_NEAR(large.y / small.y, 2.0f, 0.1f);
}

TEST_F(FontTest, LineBreaksWrappingAndAlignment) {
    const int px = 20;
    // The line height depends on the pixel size, so it is taken at the same size as the layouts
    // below.
    const float lineHeight = static_cast<float>(font->LineHeight(px));
    EXPECT_EQ(Lay("one\ntwo", px, Vector2(300, 200)).lineCount, 2);
    EXPECT_EQ(Lay("one\n\nthree", px, Vector2(300, 200)).lineCount, 3) << "an empty line counts";
    EXPECT_EQ(Lay("", px, Vector2(300, 200)).lineCount, 0);

    const std::string sentence = "the quick brown fox jumps over the lazy dog";
    TextLayout wrapped = Lay(sentence, px, Vector2(120, 400), TextAnchor::UpperLeft, true);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, 120.0f);
    // Quads get one pixel more than the 120 allowed for the measured line width.
    for (const GlyphQuad& q : wrapped.quads)
        EXPECT_LE(q.max.x, 121.0f);
    EXPECT_TRUE(wrapped.fits);
    TextLayout overflowing = Lay(sentence, px, Vector2(120, 400));
    // Without wrapping the sentence stays on one line and runs past 120 pixels, which the layout
    // reports through its fits flag instead of breaking the text.
    EXPECT_EQ(overflowing.lineCount, 1);
    EXPECT_FALSE(overflowing.fits);
    // A word longer than the width breaks inside the word.
    EXPECT_EQ(Lay("abcdefghijklmnopqrstuvwxyz", px, Vector2(60, 400), TextAnchor::UpperLeft, true).lineCount >
                  2,
              true);

    // Truncation keeps the lines that fit.
    TextLayout cut =
        Lay("a\nb\nc\nd", px, Vector2(100, lineHeight * 2.5f), TextAnchor::UpperLeft, false, true);
    // The box is 2.5 line heights tall: two whole lines fit, and the third would need 3.0.
    EXPECT_EQ(cut.lineCount, 2);

    // Starts from inverted extremes so that the first quad sets both corners. A layout without
    // quads would return those extremes unchanged.
    auto bounds = [](const TextLayout& l) {
        Vector2 mn(1e9f), mx(-1e9f);
        for (const GlyphQuad& q : l.quads) {
            mn = glm::min(mn, q.min);
            mx = glm::max(mx, q.max);
        }
        return std::pair{mn, mx};
    };
    // Quad coordinates start at the bottom left with y upwards, so lower-left text lies near (0,
    // 0) and upper-right text near (400, 200). The tolerances leave room for the space around the
    // glyph shapes inside their line.
    const Vector2 box(400, 200);
    auto [leftMin, leftMax] = bounds(Lay("Hi", px, box, TextAnchor::LowerLeft));
    auto [midMin, midMax] = bounds(Lay("Hi", px, box, TextAnchor::MiddleCenter));
    auto [topMin, topMax] = bounds(Lay("Hi", px, box, TextAnchor::UpperRight));
    EXPECT_LT(leftMin.x, 5.0f);
    EXPECT_LT(leftMin.y, 10.0f);
    EXPECT_NEAR((midMin.x + midMax.x) * 0.5f, 200.0f, 3.0f);
    EXPECT_NEAR((midMin.y + midMax.y) * 0.5f, 100.0f, 6.0f);
    EXPECT_GT(topMax.x, 390.0f);
    EXPECT_LE(topMax.x, 400.0f);
    EXPECT_GT(topMax.y, 185.0f);
    EXPECT_LE(topMax.y, 200.0f);
}

TEST_F(FontTest, BestFitChoosesTheLargestSizeThatFits) {
    // No pixel size is set here, because the search between 8 and 120 supplies it.
    TextLayoutSettings s;
    s.extents = Vector2(300, 60);
    s.wrap = true;
    const std::string text = "Tap to play";
    int best = font->BestFitSize(text, s, 8, 120);
    Vector2 at = font->Measure(text, best, 300);
    // The next size up must break at least one limit; otherwise the search stopped too early.
    Vector2 above = font->Measure(text, best + 1, 300);
    EXPECT_LE(at.y, 60.0f);
    EXPECT_LE(at.x, 300.0f);
    EXPECT_TRUE(above.y > 60.0f || above.x > 300.0f);
    // Nothing fits: the smallest size.
    s.extents = Vector2(5, 5);
    EXPECT_EQ(font->BestFitSize(text, s, 8, 120), 8);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    // The same string is reused for every call and compared whole, so decoding has to replace the
    // earlier content and not append to it.
    std::u32string out;
    // The literal is split because b is a hex digit: written together, the escape would swallow it
    // as part of \xA4b.
    Font::DecodeUtf8("a\xC2\xA4"
                     "b",
                     out);
    EXPECT_EQ(out, U"a\u00A4b");
    // A three-byte and a four-byte sequence: E2 82 AC carries the bits 2, 02 and 2C, which join to
    // 20AC.
    Font::DecodeUtf8("\xE2\x82\xAC\xF0\x9F\x98\x80", out);
    EXPECT_EQ(out, U"\u20AC\U0001F600");
    // Each broken sequence yields a single replacement character, not one per byte, and a valid
    // byte after it survives, as the a in the second case does.
    struct Case {
        const char* bytes;
        std::u32string expected;
    } cases[] = {
        {"\xFF", U"\uFFFD"}, // never valid
        {"\xC2"
         "a",
         U"\uFFFDa"},                // continuation missing
        {"\xC0\xAF", U"\uFFFD"},     // overlong "/"
        {"\xED\xA0\x80", U"\uFFFD"}, // a surrogate
        {"\xE2\x82", U"\uFFFD"},     // cut short at the end
    };
    for (const Case& c : cases) {
        Font::DecodeUtf8(c.bytes, out);
        EXPECT_EQ(out, c.expected);
    }
}

using TextLabelTest = UIFixture;

TEST_F(TextLabelTest, TextIsRasterisedAtItsSizeTimesTheCanvasScale) {
    Canvas* canvas = MakeCanvas(false);
    UIText* label = UIFactory::CreateText("Title", canvas->transform(), "Level 3", 60, Vector2(600, 120));
    // The step lets the canvas work out its scale before the label's pixel size is read.
    Step();
    EXPECT_EQ(label->DrawnPixelSize(), 30) << "60 reference units at scale 0.5";
    Screen::SetSize(1080, 1920);
    Step();
    EXPECT_EQ(label->DrawnPixelSize(), 60);

    label->bestFit = true;
    label->minSize = 10;
    label->maxSize = 200;
    // No step separates the new settings from this read, so the label has to take them into
    // account on demand.
    int fitted = label->DrawnPixelSize();
    EXPECT_GT(fitted, 60);
    EXPECT_TRUE(label->CurrentLayout().fits);

    // Preferred sizes in reference units feed layout groups.
    label->bestFit = false;
    // Axis 0 is the width. The canvas scale is 1 by now, so reference units equal the pixels that
    // Measure returns.
    EXPECT_NEAR(label->PreferredSize(0), label->ActiveFont()->Measure("Level 3", 60).x, 1.0f);

    // Drawn upright at the canvas scale, glyphs sit on whole screen pixels.
    label->GetRectTransform()->SetAnchoredPosition(Vector2(0.3f, 0.7f));
    DrawList2D list;
    world->GetModule<UISystem>()->BuildDrawList(list);
    // An empty list would pass the loop below without testing anything.
    ASSERT_FALSE(list.Vertices().empty());
    for (const OverlayVertex& v : list.Vertices()) {
        EXPECT_EQ(v.position.x, std::round(v.position.x));
        EXPECT_EQ(v.position.y, std::round(v.position.y));
    }
}

} // namespace
} // namespace Tallowmere::Testing
