/*
 * Checks how images turn into triangles, how group alpha reaches them, and what generated and
 * loaded sprites contain. The image tests share a bar of known pixel bounds, laid out once during
 * construction. Geometry tests draw that bar alone through a hand-made context and compare area,
 * bounds and vertex order. The alpha and headless tests instead build the draw list through the UI
 * system, so that hierarchy and order count too. The sprite tests need no world and read pixels
 * directly.
 */
#include "UITestFixture.h"

#include "engine/ui/UISprites.h"

#include "engine/core/Transform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

// Geometry of one image drawn on its own: its triangles' total area and bounds in screen pixels.
struct Drawn {
    float area = 0.0f;
    // The bounds start inverted so that the first vertex replaces them; when nothing is drawn they
    // stay inverted.
    Vector2 min{1e9f};
    Vector2 max{-1e9f};
    size_t vertices = 0;
    std::vector<OverlayVertex> list;
};

// Draws without the UI system, so parents, siblings and groups have no part in the result. The
// scale has to agree with the one in the image's world matrix, hence the default of 0.5 for the
// fixture's canvas.
Drawn DrawOnly(const UIImage* image, float scale = 0.5f, float groupAlpha = 1.0f) {
    DrawList2D list;
    UIDrawContext context;
    context.list = &list;
    context.localToScreen = image->transform()->LocalToWorldMatrix();
    context.groupAlpha = groupAlpha;
    context.canvasScale = scale;
    image->Draw(context);
    Drawn d;
    d.vertices = list.Vertices().size();
    d.list = list.Vertices();
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    // Three indices make a triangle, and half the absolute cross product of two edges is its area.
    // Taking the absolute value makes winding irrelevant, but overlapping triangles would count
    // twice, so a matching total also shows that the pieces do not overlap.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        d.area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    for (const auto& vertex : v) {
        d.min = glm::min(d.min, vertex.position);
        d.max = glm::max(d.max, vertex.position);
    }
    return d;
}

class ImageTest : public UIFixture {
protected:
    // The base class is constructed first, so its helpers can be used here. The step at the end
    // runs the layout that gives the image the world matrix DrawOnly reads.
    ImageTest() {
        canvas = MakeCanvas(false);
        // 400 x 200 reference units: 200 x 100 pixels centred on (270, 480).
        image = Box("Bar", canvas->transform(), Vector2(0), Vector2(400, 200));
        Step();
    }
    Canvas* canvas = nullptr;
    UIImage* image = nullptr;
};

TEST_F(ImageTest, FillAmountIsStoredClamped) {
    image->SetFillAmount(1.3f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->FillAmount(), 0.0f);
    // NaN needs a case of its own: its comparisons are all false, so a plain clamp would let it
    // through. It has to be stored as 0.
    image->SetFillAmount(std::nanf(""));
    EXPECT_EQ(image->FillAmount(), 0.0f);
    image->SetFillAmount(0.25f);
    EXPECT_EQ(image->FillAmount(), 0.25f);
}

TEST_F(ImageTest, FillsCoverTheirShareOfTheRectangleFromTheirOrigin) {
    // The bar covers x 170 to 370 and y 430 to 530, 20000 square pixels. A quarter from the right
    // is 50 of its 200 pixels and starts at x 320; a tenth from the top is 10 of its 100 and
    // starts at y 520.
    const float full = 200.0f * 100.0f;
    image->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 min; // expected bounds of what is drawn
        Vector2 max;
    } cases[] = {
        {FillMethod::Horizontal, int(OriginHorizontal::Left), true, 0.25f, {170, 430}, {220, 530}},
        {FillMethod::Horizontal, int(OriginHorizontal::Right), true, 0.25f, {320, 430}, {370, 530}},
        {FillMethod::Vertical, int(OriginVertical::Bottom), true, 0.5f, {170, 430}, {370, 480}},
        {FillMethod::Vertical, int(OriginVertical::Top), true, 0.1f, {170, 520}, {370, 530}},
        // From the bottom, clockwise on screen: the left half first.
        {FillMethod::Radial360, int(Origin360::Bottom), true, 0.5f, {170, 430}, {270, 530}},
        {FillMethod::Radial360, int(Origin360::Bottom), false, 0.5f, {270, 430}, {370, 530}},
        {FillMethod::Radial360, int(Origin360::Top), true, 0.25f, {270, 480}, {370, 530}},
        // About the bottom-left corner, from the left edge towards the bottom one: half is the
        // triangle above the diagonal.
        {FillMethod::Radial90, int(Origin90::BottomLeft), true, 0.5f, {170, 430}, {370, 530}},
        {FillMethod::Radial180, int(Origin180::Bottom), true, 0.5f, {170, 430}, {270, 530}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        Drawn d = DrawOnly(image);
        SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " origin " << c.origin
                                          << " amount " << c.amount << (c.clockwise ? " cw" : " ccw"));
        // Area and bounds are both needed: the half Radial90 fill has the bounds of the full
        // rectangle, and just its area of 10000 tells the triangle from the whole.
        EXPECT_NEAR(d.area, full * c.amount, 1.0f);
        EXPECT_NEAR(d.min.x, c.min.x, 1e-3f);
        EXPECT_NEAR(d.min.y, c.min.y, 1e-3f);
        EXPECT_NEAR(d.max.x, c.max.x, 1e-3f);
        EXPECT_NEAR(d.max.y, c.max.y, 1e-3f);
    }
    // The last case's method and origin are still set, so this covers a radial fill at zero.
    image->SetFillAmount(0.0f);
    EXPECT_EQ(DrawOnly(image).vertices, 0u) << "nothing at zero";
}

TEST_F(ImageTest, RadialFillReachesTheCornersAtTheSameAmountsWhateverTheAspect) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = int(Origin360::Bottom);
    // An eighth from the bottom centre ends exactly in the bottom-left corner.
    image->SetFillAmount(0.125f);
    Drawn d = DrawOnly(image);
    // The piece is the triangle between the centre (270, 480), the bottom centre (270, 430) and
    // the corner (170, 430): 100 x 50 / 2 = 2500. A true 45 degree wedge would meet the bottom
    // edge at x 220 and cover only 1250.
    EXPECT_NEAR(d.area, 200.0f * 100.0f / 8.0f, 1.0f);
    EXPECT_NEAR(d.min.x, 170.0f, 1e-3f);
    EXPECT_NEAR(d.max.y, 480.0f, 1e-3f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAndSlicingKeepsTheBorder) {
    // The sprite is a 100 x 25 strip of a square texture, so the aspect has to come from the
    // sprite's rectangle and not from the texture.
    auto wide = Sprite::Create(std::make_shared<Image>(100, 100, 0xFFFFFFFFu), PixelRect{0, 0, 100, 25});
    image->sprite = wide;
    image->preserveAspect = true;
    Drawn d = DrawOnly(image);
    // 200 x 100 pixels hold a 4:1 sprite as 200 x 50, centred by the pivot.
    EXPECT_NEAR(d.max.x - d.min.x, 200.0f, 1e-3f);
    EXPECT_NEAR(d.max.y - d.min.y, 50.0f, 1e-3f);
    // Half of the 50 pixels lies below the centre line: 480 - 25 = 455.
    EXPECT_NEAR(d.min.y, 455.0f, 1e-3f);

    // The sprite carries its border (21 pixels), so a sliced image needs nothing else.
    image->sprite = UISprites::RoundedRectangle(20);
    EXPECT_EQ(image->sprite->border, UISprites::RoundedRectangleBorder(20));
    image->type = ImageType::Sliced;
    image->preserveAspect = false;
    d = DrawOnly(image);
    // Each of the nine pieces has four vertices of its own; none are shared between neighbours.
    EXPECT_EQ(d.vertices, 9u * 4u);
    // The bottom-left corner piece is the border's size in reference units: 21 x 0.5 pixels.
    EXPECT_NEAR(d.list[1].position.x - d.list[0].position.x, 10.5f, 1e-3f);
    EXPECT_NEAR(d.list[3].position.y - d.list[0].position.y, 10.5f, 1e-3f);
    image->fillCenter = false;
    EXPECT_EQ(DrawOnly(image).vertices, 8u * 4u);
    // Restored because the later draws use the same image.
    image->fillCenter = true;

    // The image's own border overrides the sprite's: left 10, bottom 4 sprite pixels.
    image->border = Vector4(10, 4, 10, 4);
    d = DrawOnly(image);
    EXPECT_NEAR(d.list[1].position.x - d.list[0].position.x, 5.0f, 1e-3f);
    EXPECT_NEAR(d.list[3].position.y - d.list[0].position.y, 2.0f, 1e-3f);
    // A sprite without a border draws sliced as simple.
    image->border.reset();
    image->sprite = Sprite::Create(std::make_shared<Image>(16, 16, 0xFFFFFFFFu));
    EXPECT_EQ(DrawOnly(image).vertices, 4u);
}

TEST_F(ImageTest, CanvasGroupAlphaMultipliesDownTheSubtree) {
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    UIImage* child = Box("Child", image->transform(), Vector2(0), Vector2(50, 50));
    child->color = Color(1, 0, 0, 0.8f);
    // A group also affects the object it sits on, so the bar gets 0.5 x 0.5 = 0.25 and its child
    // inherits the same product.
    image->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    outer->SetAlpha(2.0f);
    EXPECT_EQ(outer->Alpha(), 1.0f) << "stored clamped";
    outer->SetAlpha(0.5f);
    Step();
    DrawList2D list;
    world->GetModule<UISystem>()->BuildDrawList(list);
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_NEAR(list.Vertices()[0].color.a, 0.25f, 1e-6f) << "the bar under two groups";
    // Parents are drawn before their children: vertices 0 to 3 belong to the bar and 4 to 7 to the
    // child.
    EXPECT_NEAR(list.Vertices()[4].color.a, 0.8f * 0.25f, 1e-6f) << "its child, own alpha included";
    EXPECT_NEAR(child->DrawnColor().a, 0.8f * 0.25f, 1e-6f);

    // A fully transparent group draws nothing below it.
    outer->SetAlpha(0.0f);
    // Cleared so that the check sees just what the second build adds. No step runs in between, so
    // the new alpha has to take effect while the list is built.
    list.Clear();
    world->GetModule<UISystem>()->BuildDrawList(list);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(ImageTest, HeadlessFramesLayOutButDrawNothing) {
    image->GetRectTransform()->SetAnchoredPosition(Vector2(100, 0));
    Step();
    EXPECT_EQ(SceneRenderer::Of(*world).Stats().overlayDrawCalls, 0);
    EXPECT_EQ(world->GetModule<UISystem>()->Nodes().size(), 2u) << "canvas and image, laid out";
    DrawList2D list;
    world->GetModule<UISystem>()->BuildDrawList(list);
    // Four vertices are the image's single quad; the canvas node adds no geometry.
    EXPECT_EQ(list.Vertices().size(), 4u) << "the builder still works on its own";
}

TEST(SpriteShapes, GeneratedSpritesAreWhiteWithSoftEdges) {
    // The inside point must be opaque white. The outside point is tested by its low byte, the
    // alpha, so its colour does not matter. For the ring, the outside point is the centre of the
    // hole.
    struct Case {
        const char* name;
        std::shared_ptr<Sprite> sprite;
        Vector2Int inside;
        Vector2Int outside;
    } cases[] = {
        {"circle", UISprites::Circle(64), {32, 32}, {1, 1}},
        {"rounded", UISprites::RoundedRectangle(16), {18, 18}, {0, 0}},
        {"ring", UISprites::Ring(64, 8), {32, 3}, {32, 32}},
        {"arrow", UISprites::Arrow(48, 64), {24, 4}, {2, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.sprite && c.sprite->texture);
        const Image& img = *c.sprite->texture;
        EXPECT_EQ(img.GetPixel(c.inside.x, c.inside.y), 0xFFFFFFFFu);
        EXPECT_EQ(img.GetPixel(c.outside.x, c.outside.y) & 0xFFu, 0u);
        // Looks for one partly transparent pixel and stops at the first; a hard-edged shape would
        // have only 0 and 255.
        bool soft = false;
        for (int x = 0; x < img.Width() && !soft; ++x) {
            for (int y = 0; y < img.Height() && !soft; ++y) {
                uint32_t a = img.GetPixel(x, y) & 0xFFu;
                soft = a > 0 && a < 255;
            }
        }
        EXPECT_TRUE(soft) << "antialiased edge";
    }
    // The border is the radius plus one pixel, here 16 + 1, which keeps the whole curved corner
    // out of the stretched pieces.
    EXPECT_EQ(UISprites::RoundedRectangleBorder(16), Vector4(17.0f));
    EXPECT_EQ(UISprites::LoadPng("/nonexistent.png"), nullptr);
}

TEST(SpriteFiles, PngSpritesCoverTheWholeImage) {
    // Unequal sides would expose swapped dimensions, and one odd pixel in a corner, with four
    // different bytes, would expose a flipped row or swapped channels after the round trip through
    // the file.
    Image picture(3, 2, 0x11223344u);
    picture.SetPixel(2, 1, 0xAABBCCFFu);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "ui-sprite-test.png").string();
    ASSERT_TRUE(picture.SavePng(path));
    std::shared_ptr<Sprite> sprite = UISprites::LoadPng(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect.width, 3.0f);
    EXPECT_EQ(sprite->rect.height, 2.0f);
    EXPECT_EQ(sprite->UvMin(), Vector2(0, 0));
    EXPECT_EQ(sprite->UvMax(), Vector2(1, 1));
    EXPECT_EQ(sprite->texture->GetPixel(2, 1), 0xAABBCCFFu);
    std::filesystem::remove(path);
}

} // namespace
} // namespace Tallowmere::Testing
