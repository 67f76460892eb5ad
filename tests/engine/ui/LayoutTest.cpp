/*
 * Checks where elements end up on screen: canvas scaling, anchors and pivots, moves through the
 * transform, reparenting, and the horizontal and vertical groups. The tests build a small tree
 * under a canvas, step the world to run the layout, and compare positions with values worked out
 * by hand. Two units are in play: anchored positions and sizes are in reference units, world
 * positions and corners in screen pixels, and the canvas scale converts between them. One test
 * calls the scale rule directly, without a world.
 */
#include "UITestFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gmock/gmock.h>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

// Serves for pixels and reference units alike; it absorbs float rounding, not a misplaced element.
constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// Bottom-left and top-right screen corners.
std::pair<Vector2, Vector2> ScreenRect(const Component* element) {
    // Corners 0 and 2 are diagonal opposites, which is enough to describe an unrotated rectangle.
    Vector3 c[4];
    element->GetComponent<RectTransform>()->GetWorldCorners(c);
    return {Vector2(c[0]), Vector2(c[2])};
}

struct WindowCase {
    int width;
    int height;
    // The smaller of the two ratios: for 1280 x 720, 1280 / 1080 is about 1.185 and 720 / 1920 is
    // 0.375, so 0.375 applies.
    float scale; // the default rule: the whole 1080 x 1920 reference stays on screen
    // GoogleTest finds this function by argument type and prints the size in failure messages
    // instead of raw bytes.
    friend void PrintTo(const WindowCase& w, std::ostream* os) { *os << w.width << "x" << w.height; }
};

using LayoutTest = UIFixture;

class LayoutAtWindowSize : public UIFixture, public ::testing::WithParamInterface<WindowCase> {};

// A corner badge, a bar stretched along the bottom, a centred panel and a child on the panel's right
// edge land where their anchors say at every window size, in pixels of that window.
TEST_P(LayoutAtWindowSize, AnchorsPivotsAndSizesFollowTheScreen) {
    const WindowCase w = GetParam();
    // The size is set before the canvas is made, so the test sees the layout for that window and
    // not the result of a resize.
    Screen::SetSize(w.width, w.height);
    Canvas* canvas = MakeCanvas(false);
    Transform* root = canvas->transform();
    const float s = w.scale;
    const float W = static_cast<float>(w.width), H = static_cast<float>(w.height);

    RectTransform* badge = UIFactory::CreateElement("Badge", root);
    // The arguments are lower anchor, upper anchor, position, size and pivot. With both anchors
    // and the pivot in the top-left corner, (40, -40) moves the badge inwards from that corner.
    badge->Place(Vector2(0, 1), Vector2(0, 1), Vector2(40, -40), Vector2(200, 100), Vector2(0, 1));
    RectTransform* bar = UIFactory::CreateElement("Bar", root);
    // The anchors span the full width, so the x size is a difference from the parent's width: -80
    // leaves a margin of 40 on either side. The height is absolute, since both anchors have y 0.
    bar->Place(Vector2(0, 0), Vector2(1, 0), Vector2(0, 20), Vector2(-80, 150), Vector2(0.5f, 0));
    RectTransform* panel = UIFactory::CreateElement("Panel", root, Vector2(300, 300));
    RectTransform* handle = UIFactory::CreateElement("Handle", panel->transform(), Vector2(50, 50));
    handle->Place(Vector2(1, 0.5f), Vector2(1, 0.5f), Vector2(10, 0), Vector2(50, 50), Vector2(0, 0.5f));
    Step();

    EXPECT_NEAR(canvas->ScaleFactor(), s, kTolerance);
    // On the 1280 x 720 window the canvas measures about 3413 x 1920 units: the height matches the
    // reference, and the width gains the spare room.
    ExpectNear(canvas->GetComponent<RectTransform>()->Size(), Vector2(W / s, H / s),
               "canvas size in reference units");

    // The world position of an element is its pivot in screen pixels.
    ExpectNear(Vector2(badge->transform()->Position()), Vector2(40 * s, H - 40 * s), "badge pivot");
    auto [badgeMin, badgeMax] = ScreenRect(badge);
    ExpectNear(badgeMax - badgeMin, Vector2(200 * s, 100 * s), "badge size");

    auto [barMin, barMax] = ScreenRect(bar);
    ExpectNear(barMin, Vector2(40 * s, 20 * s), "bar bottom left");
    // The top is the offset of 20 plus the height of 150, both scaled.
    ExpectNear(barMax, Vector2(W - 40 * s, 170 * s), "bar top right");

    ExpectNear(Vector2(panel->transform()->Position()), Vector2(W / 2, H / 2), "panel centre");
    // Half the panel's 300 units plus the handle's offset of 10 gives 160 units right of the
    // centre.
    ExpectNear(Vector2(handle->transform()->Position()), Vector2(W / 2 + 160 * s, H / 2), "handle pivot");
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutAtWindowSize,
                         ::testing::Values(WindowCase{540, 960, 0.5f}, WindowCase{1080, 1920, 1.0f},
                                           WindowCase{1280, 720, 0.375f}),
                         [](const auto& info) {
                             // Test name suffixes may hold only letters, digits and underscores,
                             // hence the plain x between the numbers.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(CanvasScale, RulesCompareTheScreenWithTheReference) {
    // Expand takes the smaller ratio and Shrink the larger. Matching with weight 0 follows the
    // width, 540 / 1080 = 0.5, and with weight 1 the height, 1200 / 1920 = 0.625. In the halfway
    // case the ratios are 0.5 and 2, whose geometric mean is 1, where an arithmetic mean would
    // give 1.25.
    const Vector2 reference(1080, 1920);
    struct Case {
        CanvasScaleMode mode;
        ScreenMatchMode match;
        float weight;
        Vector2 screen;
        float expected;
    } cases[] = {
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {1280, 720}, 0.375f},
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1280, 720}, 1280.0f / 1080.0f},
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {540, 1200}, 0.5f},
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {540, 1200}, 0.625f},
        // Halfway in log space: the geometric mean of the two ratios.
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {540, 3840}, 1.0f},
        {CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::Expand, 0, {1280, 720}, 2.0f},
        // A minimised window (no pixels) must not produce a zero or infinite scale.
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        // The 2.0 is the fixed factor for ConstantPixelSize; the other modes have to ignore it.
        EXPECT_NEAR(Canvas::ComputeScale(c.mode, reference, c.match, c.weight, 2.0f, c.screen), c.expected,
                    1e-4f)
            << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(LayoutTest, ResizingTheWindowKeepsAnchoredOffsetsAndMovesThroughTheTransformStick) {
    Canvas* canvas = MakeCanvas(false);
    RectTransform* corner = UIFactory::CreateElement("Corner", canvas->transform(), Vector2(100, 100));
    corner->Place(Vector2(1, 1), Vector2(1, 1), Vector2(-60, -60), Vector2(100, 100));
    Step();
    // The offset of -60 units is 30 pixels at scale 0.5, measured from the top-right corner (540,
    // 960).
    ExpectNear(Vector2(corner->transform()->Position()), Vector2(540 - 30, 960 - 30), "before");

    // Code that moves the transform (an indicator following a finger) changes the anchored position.
    corner->transform()->SetPosition(Vector3(500, 900, 0));
    // The new place is 40 and 60 pixels from the corner, which is 80 and 120 units at scale 0.5.
    // It is read before a step, so the move must already show in the anchored position.
    ExpectNear(corner->AnchoredPosition(), Vector2(-80, -120), "anchored after a transform move");

    Screen::SetSize(1080, 1920);
    Step();
    // At scale 1 the same 80 and 120 units are as many pixels. Had the move not been stored, the
    // layout would have put the element back at its old offset of 60.
    ExpectNear(Vector2(corner->transform()->Position()), Vector2(1080 - 80, 1920 - 120), "after resize");
}

TEST_F(LayoutTest, ReparentingKeepsTheWorldPositionAndMeasuresTheAnchoredPositionAnew) {
    Canvas* canvas = MakeCanvas(false);
    RectTransform* left = UIFactory::CreateElement("Left", canvas->transform(), Vector2(200, 200));
    left->SetAnchoredPosition(Vector2(-300, 0));
    RectTransform* item = UIFactory::CreateElement("Item", canvas->transform(), Vector2(50, 50));
    item->SetAnchoredPosition(Vector2(100, 100));
    // Taken before the reparenting, as the reference for the check after the step.
    Vector3 before = item->transform()->Position();
    item->transform()->SetParent(left->transform());
    Step();
    ExpectNear(Vector2(item->transform()->Position()), Vector2(before), "world position kept");
    // Both offsets are measured from the parent's centre: 100 - (-300) = 400 across, and 100 - 0
    // up.
    ExpectNear(item->AnchoredPosition(), Vector2(400, 100), "anchored position in the new parent");
}

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenWithPaddingSpacingAndAlignment) {
    Canvas* canvas = MakeCanvas(false);
    RectTransform* column = UIFactory::CreateElement("Column", canvas->transform(), Vector2(600, 800));
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. Equal left and right padding keeps the centred
    // children at x 0.
    group->padding = RectOffset{20, 20, 30, 30};
    group->spacing = 10;
    group->childAlignment = TextAnchor::UpperCenter;
    RectTransform* a = UIFactory::CreateElement("A", column->transform(), Vector2(200, 50));
    RectTransform* hidden = UIFactory::CreateElement("Hidden", column->transform(), Vector2(500, 500));
    RectTransform* b = UIFactory::CreateElement("B", column->transform(), Vector2(300, 80));
    RectTransform* free = UIFactory::CreateElement("Free", column->transform(), Vector2(10, 10));
    free->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    free->SetAnchoredPosition(Vector2(123, 45));
    // Deactivated before the first step, so the first layout must leave no gap for it, neither its
    // height nor its spacing.
    hidden->gameObject()->SetActive(false);
    Step();

    // Column top edge at y = 400 in the column's space; children centred on x = 0.
    ExpectNear(a->AnchoredPosition(), Vector2(0, 400 - 30 - 25), "first child");
    ExpectNear(b->AnchoredPosition(), Vector2(0, 400 - 30 - 50 - 10 - 40), "second child after the spacing");
    ExpectNear(free->AnchoredPosition(), Vector2(123, 45), "ignored child keeps its place");
    ExpectNear(a->Size(), Vector2(200, 50), "sizes are kept without size control");

    // Activating the hidden child makes room for it, in hierarchy order.
    hidden->gameObject()->SetActive(true);
    Step();
    // The activated child adds its 500 and a second spacing of 10, which moves B from 270 down to
    // -240.
    ExpectNear(b->AnchoredPosition(), Vector2(0, 400 - 30 - 50 - 10 - 500 - 10 - 40), "after activation");
}

TEST_F(LayoutTest, HorizontalGroupControllingWidthsSharesTheRowByFlexibleWeight) {
    Canvas* canvas = MakeCanvas(false);
    RectTransform* row = UIFactory::CreateElement("Row", canvas->transform(), Vector2(1000, 200));
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = RectOffset{10, 10, 0, 0};
    group->spacing = 20;
    // With size control the group sets the children's sizes, and with forced expansion a child
    // without a weight of its own still takes a share of the spare room.
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = true;
    RectTransform* a = UIFactory::CreateElement("A", row->transform());
    RectTransform* b = UIFactory::CreateElement("B", row->transform());
    auto* wide = b->gameObject()->AddComponent<LayoutElement>();
    // A has no preferred width and counts as 0, so the two results show that just the spare room
    // is shared, not the whole row.
    wide->preferredWidth = 300;
    Step();

    // 960 units for the children: B's preferred 300, then the 660 left over split evenly.
    ExpectNear(a->Size(), Vector2(330, 200), "A");
    ExpectNear(b->Size(), Vector2(630, 200), "B");
    auto [aMin, aMax] = ScreenRect(a);
    auto [bMin, bMax] = ScreenRect(b);
    EXPECT_NEAR(aMin.x, ScreenRect(row).first.x + 10 * 0.5f, kTolerance);
    EXPECT_NEAR(bMin.x - aMax.x, 20 * 0.5f, kTolerance) << "spacing in pixels at scale 0.5";
    // The group reports what it needs to its own parent.
    EXPECT_NEAR(group->PreferredSize(0), 10 + 0 + 20 + 300 + 10, kTolerance);
}

} // namespace
} // namespace Tallowmere::Testing
