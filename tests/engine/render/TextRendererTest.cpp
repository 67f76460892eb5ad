// World-space text: where it sits, the size it is rasterised at, its visibility (headless), and how it
// draws over or into the scene (offscreen).

#include "engine/render/TextRenderer.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

#include <cmath>
#include <string>

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

class TextRendererTest : public RenderFixture {
protected:
    // Returns the component rather than the object, so a test can go on to set size, alignment,
    // facing and depth testing.
    TextRenderer* MakeText(const std::string& text, const Vector3& at = Vector3(0.0f)) {
        GameObject* object = Create("Popup");
        object->transform()->SetPosition(at);
        auto* tr = object->AddComponent<TextRenderer>();
        tr->text = text;
        return tr;
    }
};

// Measures the block once, then predicts the rectangle for each alignment as a fraction of that
// block, so the test does not depend on the font's exact metrics.
TEST_F(TextRendererTest, AlignmentPlacesTheBlockAboutThePosition) {
    TextRenderer* tr = MakeText("+5");
    tr->size = 1.0f;
    Vector2 min, max;
    tr->LocalRect(min, max);
    const Vector2 block = max - min;
    ASSERT_GT(block.x, 0.5f);
    ASSERT_GT(block.y, 1.0f); // a line is taller than the font size (ascent and descent)

    struct Case {
        TextAnchor alignment;
        // The lower left corner relative to the position, with y upwards. For example {0, -1} for
        // UpperLeft means the block starts at the position and hangs one full block height below
        // it.
        Vector2 expectedMin; // in block sizes
    };
    const Case cases[] = {
        {TextAnchor::MiddleCenter, {-0.5f, -0.5f}}, {TextAnchor::LowerCenter, {-0.5f, 0.0f}},
        {TextAnchor::UpperLeft, {0.0f, -1.0f}},     {TextAnchor::UpperRight, {-1.0f, -1.0f}},
        {TextAnchor::LowerLeft, {0.0f, 0.0f}},      {TextAnchor::MiddleRight, {-1.0f, -0.5f}},
    };
    for (const Case& c : cases) {
        // Names the failing alignment, as the checks in the loop are otherwise the same for all
        // cases.
        SCOPED_TRACE(static_cast<int>(c.alignment));
        tr->alignment = c.alignment;
        tr->LocalRect(min, max);
        EXPECT_NEAR(min.x, c.expectedMin.x * block.x, 1e-4f);
        EXPECT_NEAR(min.y, c.expectedMin.y * block.y, 1e-4f);
        EXPECT_NEAR(max.x - min.x, block.x, 1e-4f);
    }

    tr->size = 2.0f;
    tr->LocalRect(min, max);
    EXPECT_NEAR(max.x - min.x, 2.0f * block.x, 1e-4f) << "the rectangle follows the size";
    tr->text = "+5\n+5";
    tr->LocalRect(min, max);
    // One line at size 2 is 2 blocks high and two lines come to about 4, so a limit of 3 tells
    // them apart without fixing the line spacing.
    EXPECT_GT(max.y - min.y, 3.0f * block.y) << "a second line";
    tr->text.clear();
    tr->LocalRect(min, max);
    // Empty text collapses to a point at the position instead of keeping a line's height.
    EXPECT_EQ(min, Vector2(0.0f));
    EXPECT_EQ(max, Vector2(0.0f));
}

// The expected values are the world size times the pixels per unit at that depth, rounded: 0.5 *
// 83.14 = 41.57 gives 42, and at half the distance 0.5 * 166.28 gives 83.
TEST_F(TextRendererTest, PixelSizeFollowsTheProjectedSize) {
    // 960 pixels high; 60 degrees of view: one unit at distance 10 covers 960 / (20 tan 30) = 83.14 px.
    Camera* camera = CreateCamera({0, 0, -10}, {0, 0, 0}, 60.0f);
    TextRenderer* tr = MakeText("-12");
    struct Case {
        const char* what;
        Vector3 position;
        float size;
        float scale;
        int expected;
    };
    // The case off the axis tells depth from distance: the text is 10.63 units from the camera,
    // which would give 39, but its depth is still 10, hence 42. The last case projects to about
    // 0.02 pixels and is raised to 1, whereas text behind the camera or without a size gives 0,
    // meaning there is nothing to rasterise.
    const Case cases[] = {
        {"at distance 10", {0, 0, 0}, 0.5f, 1.0f, 42},
        {"scaled twice", {0, 0, 0}, 0.5f, 2.0f, 83},
        {"twice as near", {0, 0, -5}, 0.5f, 1.0f, 83},
        {"off the axis, same depth", {3, 2, 0}, 0.5f, 1.0f, 42},
        {"behind the camera", {0, 0, -20}, 0.5f, 1.0f, 0},
        {"no size", {0, 0, 0}, 0.0f, 1.0f, 0},
        {"clamped to the largest size", {0, 0, 0}, 50.0f, 1.0f, Font::kMaxPixelSize},
        {"never below one pixel", {0, 0, 500}, 0.01f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tr->transform()->SetPosition(c.position);
        // Position, scale and size are all set again for each case, so no case depends on the one
        // before.
        tr->transform()->SetLocalScale(Vector3(c.scale));
        tr->size = c.size;
        EXPECT_EQ(tr->PixelSizeFor(*camera), c.expected);
    }

    tr->transform()->SetPosition({0, 0, 0});
    tr->transform()->SetLocalScale(Vector3(1.0f));
    tr->size = 0.5f;
    camera->orthographic = true;
    // An orthographic view is twice this value high, so 960 / 10 = 96 pixels a unit and 0.5 units
    // take 48, whatever the depth.
    camera->orthographicSize = 5.0f; // 96 pixels a unit
    EXPECT_EQ(tr->PixelSizeFor(*camera), 48);
    tr->text.clear();
    EXPECT_EQ(tr->PixelSizeFor(*camera), 0);
}

// Covers both reasons for a new layout: a changed string, and an atlas that was started over,
// after which glyph places stored earlier no longer hold.
TEST_F(TextRendererTest, LayoutIsCachedUntilTheTextOrTheAtlasChanges) {
    TextRenderer* tr = MakeText("+5");
    tr->alignment = TextAnchor::MiddleCenter;
    const TextLayout& first = tr->LayoutAt(40);
    ASSERT_EQ(first.quads.size(), 2u);
    EXPECT_EQ(first.pixelSize, 40);
    // Centred on the position: the glyphs straddle x = 0 and y = 0.
    EXPECT_LT(first.quads.front().min.x, 0.0f);
    EXPECT_GT(first.quads.back().max.x, 0.0f);
    // Copied by value because first may refer to the cached layout, which later calls can rebuild.
    const Vector2 firstMin = first.quads.front().min;
    EXPECT_EQ(tr->LayoutAt(40).quads.front().min, firstMin);
    tr->text = "+55";
    EXPECT_EQ(tr->LayoutAt(40).quads.size(), 3u);

    // Fill the shared atlas past its budget; trimming starts it over and the text lays out afresh.
    Font* font = tr->ActiveFont();
    ASSERT_NE(font, nullptr);
    // Trimming changes this number when it starts the atlas over, which is how a stored layout can
    // tell that it is out of date.
    const uint64_t generation = font->Generation();
    TextLayout scratch;
    TextLayoutSettings big;
    // Each pass asks for the same characters at a size not used before in this loop, so new glyphs
    // have to be rasterised. The loop ends at the first trim that takes effect, or at the largest
    // size.
    for (int px = 300; px <= Font::kMaxPixelSize && font->Generation() == generation; px += 40) {
        big.pixelSize = px;
        font->Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", big, scratch);
        Font::TrimAtlases();
    }
    // Without a trim the checks below would pass on the old layout and prove nothing, so the test
    // stops here.
    ASSERT_NE(font->Generation(), generation) << "the atlas was never trimmed";
    const TextLayout& fresh = tr->LayoutAt(40);
    EXPECT_EQ(fresh.generation, font->Generation());
    // Three glyphs, because the text is still "+55" from the step above.
    EXPECT_EQ(fresh.quads.size(), 3u);
}

// Bounds have to hold for whatever camera looks at a billboard, while fixed text can use its real
// orientation.
TEST_F(TextRendererTest, BoundsCoverTheTextFacingAnyCamera) {
    CreateCamera({0, 0, -10}, {0, 0, 0}, 60.0f);
    TextRenderer* tr = MakeText("DAMAGE 120");
    tr->size = 1.0f;
    Vector2 min, max;
    tr->LocalRect(min, max);
    Bounds billboard = tr->Bounds();
    // A billboard may turn any way: every corner at any heading lies inside.
    for (float angle = 0.0f; angle < 360.0f; angle += 30.0f) {
        // Turns the corner about the vertical axis, leaving its height alone. At 90 degrees a
        // corner at x = 2 lands at z = 2, so the bounds must be as deep as the text is wide.
        float c = std::cos(angle * Mathf::Deg2Rad), s = std::sin(angle * Mathf::Deg2Rad);
        for (Vector2 corner : {min, max, Vector2(min.x, max.y), Vector2(max.x, min.y)})
            EXPECT_TRUE(billboard.Contains(Vector3(corner.x * c, corner.y, corner.x * s)));
    }
    // Fixed text is the rectangle in its own plane.
    tr->facing = TextFacing::Fixed;
    tr->transform()->SetEulerAngles({90, 0, 0}); // lying flat, reading upwards
    Bounds flat = tr->Bounds();
    EXPECT_LT(flat.Size().y, 0.5f);
    // Lying flat, the text's height runs along z and its world height almost vanishes. The strict
    // comparison expects the bounds to be a little deeper than the bare rectangle.
    EXPECT_GT(flat.Size().z, max.y - min.y);

    tr->facing = TextFacing::Billboard;
    // Visibility is worked out during a frame, so each change needs a step before it can be read.
    Step();
    EXPECT_TRUE(tr->IsVisible());
    tr->transform()->SetPosition({0, 0, -30});
    Step();
    EXPECT_FALSE(tr->IsVisible());
}

// Draws a green full block (a solid glyph) over or into a red box standing in front of it.
class TextOverSceneTest : public TextRendererTest {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test bodies from running, so they need no check of their own
        // for graphics.
        if (!StartGraphics()) GTEST_SKIP();
        Camera* camera = CreateCamera({0, 0, -10}, {0, 0, 0}, 60.0f);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::Black();
        // Unlit, so the pixel has exactly this colour whatever the lighting. The fixture holds the
        // owning pointer because the box is given a raw one.
        red = Material::Create(MaterialKind::Unlit, Color::Red());
        GameObject* box = MeshRenderer::CreatePrimitive(PrimitiveType::Box, red.get());
        // Puts the box between the camera at z = -10 and the text at z = 0, and wide enough to
        // cover the centre of the screen.
        box->transform()->SetPosition({0, 0, -2});
        box->transform()->SetLocalScale({3, 3, 0.5f});
    }
    // The colour at the screen's centre.
    uint32_t Centre() {
        Image frame = Capture();
        return frame.GetPixel(frame.Width() / 2, frame.Height() / 2);
    }
    std::shared_ptr<Material> red;
};

TEST_F(TextOverSceneTest, OnTopByDefaultAndHiddenWhenDepthTested) {
    TextRenderer* tr = MakeText("\xE2\x96\x88"); // U+2588 full block
    tr->color = Color::Green();
    tr->size = 1.0f;
    Step();
    EXPECT_EQ(Centre(), 0x00FF00FFu) << "drawn over the box in front of it";
    tr->depthTest = true;
    Step();
    EXPECT_EQ(Centre(), 0xFF0000FFu) << "hidden by the box";
    tr->depthTest = false;
    // With depth testing off again, only being behind the camera can keep the text from covering
    // the box.
    tr->transform()->SetPosition({0, 0, -20}); // behind the camera
    Step();
    EXPECT_EQ(Centre(), 0xFF0000FFu);
}

TEST_F(TextOverSceneTest, PopupsSharingAPageDrawInOneCall) {
    // Three texts side by side at x = -2, 0 and 2, all with the default depth setting, so they can
    // be merged into one call.
    for (int i = 0; i < 3; ++i)
        MakeText("+" + std::to_string(i + 1), {-2.0f + 2.0f * i, 2.5f, 0});
    Step();
    const int base = renderer->Stats().drawCalls; // the box, then the popups
    EXPECT_EQ(base, 2);
    TextRenderer* behind = MakeText("+9", {0, -2.5f, 0});
    behind->depthTest = true;
    Step();
    EXPECT_EQ(renderer->Stats().drawCalls, 3) << "depth-tested text draws apart from the text on top";
    // Unbatched, each text takes a call of its own: the box, three popups on top and the
    // depth-tested one make 5.
    renderer->SetBatching(false);
    Step();
    EXPECT_EQ(renderer->Stats().drawCalls, 5);
}

} // namespace
} // namespace Tallowmere::Testing
