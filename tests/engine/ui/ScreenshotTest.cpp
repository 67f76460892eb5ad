// An offscreen picture of a sample screen (title, coin counter, progress bar, two buttons in a
// column) compared with the committed reference. Set TALLOWMERE_UPDATE_REFERENCES=1 to write a new
// reference after a deliberate change, and look at it before committing it.

#include "OverlayTestDrawer.h"
#include "UITestFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

std::string ReferencePath(const char* name) {
    const char* root = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/engine/ui/reference/" + name;
}

// Pixels whose channels differ by more than `tolerance`, as a fraction of all pixels.
double DifferingFraction(const Image& a, const Image& b, int tolerance) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 1.0;
    size_t differing = 0;
    const auto& pa = a.Pixels();
    const auto& pb = b.Pixels();
    for (size_t i = 0; i < pa.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(pa[i + c]) - int(pb[i + c])));
        if (worst > tolerance) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(pa.size() / 4);
}

UIText* Label(const char* name, Transform* parent, const char* text, int size, Vector2 box, FontStyle style,
              Color color) {
    UIText* label = UIFactory::CreateText(name, parent, text, size, box);
    label->fontStyle = style;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

class ScreenshotTest : public UIFixture {
protected:
    // The sample screen, laid out on the 1080 x 1920 reference.
    void BuildSampleScreen() {
        Canvas* canvas = MakeCanvas();
        Transform* root = canvas->transform();
        const Color white(1, 1, 1, 1);

        UIText* title = Label("Title", root, "Hammer Time", 124, Vector2(1000, 180), FontStyle::Bold, white);
        title->GetRectTransform()->Place(Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -330),
                                         Vector2(1000, 180));
        UIText* subtitle = Label("Subtitle", root, "Level 3 \u00B7 knock them all down", 52,
                                 Vector2(1000, 90), FontStyle::Normal, Color(0.78f, 0.82f, 0.9f, 1));
        subtitle->GetRectTransform()->Place(Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -470),
                                            Vector2(1000, 90));

        // Coin counter in the top-right corner: a gold coin and the balance.
        UIImage* coin = UIFactory::CreateImage("Coin", root, Sprite::Circle(96), Color(1.0f, 0.78f, 0.2f, 1),
                                               Vector2(72, 72));
        coin->GetRectTransform()->Place(Vector2(1, 1), Vector2(1, 1), Vector2(-470, -110), Vector2(72, 72));
        UIText* coins = Label("Coins", root, "150$  +25\u00A4", 56, Vector2(340, 90), FontStyle::Bold, white);
        coins->alignment = TextAnchor::MiddleLeft;
        coins->horizontalOverflow = HorizontalWrapMode::Overflow;
        coins->GetRectTransform()->Place(Vector2(1, 1), Vector2(1, 1), Vector2(-250, -110), Vector2(340, 90));

        // Progress bar: a rounded track, a filled bar inside it and its caption.
        SpritePtr rounded = Sprite::RoundedRectangle(30);
        UIImage* track =
            UIFactory::CreateImage("Track", root, rounded, Color(0.16f, 0.19f, 0.27f, 1), Vector2(820, 76));
        track->type = ImageType::Sliced;
        track->GetRectTransform()->SetAnchoredPosition(Vector2(0, 180));
        UIImage* fill =
            UIFactory::CreateImage("Fill", track->transform(), nullptr, Color(0.36f, 0.84f, 0.47f, 1));
        fill->GetRectTransform()->Place(Vector2(0, 0), Vector2(1, 1), Vector2(0), Vector2(-28, -28));
        fill->type = ImageType::Filled;
        fill->fillMethod = FillMethod::Horizontal;
        fill->fillOrigin = static_cast<int>(OriginHorizontal::Left);
        fill->SetFillAmount(0.65f);
        UIText* caption = Label("Caption", root, "Progress 65%", 46, Vector2(820, 70), FontStyle::Normal,
                                Color(0.85f, 0.88f, 0.95f, 1));
        caption->GetRectTransform()->SetAnchoredPosition(Vector2(0, 270));

        // Two buttons in a column, an arrow pointing at the first.
        RectTransform* column = UIFactory::CreateElement("Buttons", root, Vector2(640, 420));
        column->SetAnchoredPosition(Vector2(0, -260));
        auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->spacing = 50;
        group->childAlignment = TextAnchor::UpperCenter;
        struct Spec {
            const char* name;
            Color color;
        } specs[] = {{"Play", Color(0.27f, 0.74f, 0.39f, 1)}, {"Upgrades", Color(0.28f, 0.52f, 0.92f, 1)}};
        for (const Spec& spec : specs) {
            Button* button =
                UIFactory::CreateButton(spec.name, column->transform(), spec.name, Vector2(640, 170));
            button->GetComponent<UIImage>()->color = spec.color;
            auto* text = button->transform()->Find("Label")->gameObject()->GetComponent<UIText>();
            text->color = white;
            text->fontStyle = FontStyle::Bold;
            text->fontSize = 64;
        }
        UIImage* arrow = UIFactory::CreateImage("Arrow", root, Sprite::Arrow(96, 128),
                                                Color(1, 0.78f, 0.2f, 1), Vector2(72, 96));
        arrow->GetRectTransform()->SetAnchoredPosition(Vector2(-420, -130));
        arrow->transform()->SetLocalEulerAngles(Vector3(0, 0, -90)); // pointing right
    }
};

TEST_F(ScreenshotTest, SampleScreenMatchesTheReference) {
    BuildSampleScreen();
    world->SetPresenting(true);
    Step(2);
    const DrawList2D& list = world->GetModule<UISystem>()->FrameDrawList();
    ASSERT_FALSE(list.Commands().empty());

    OverlayTestDrawer drawer;
    std::string error;
    ASSERT_TRUE(drawer.Open(Screen::Width(), Screen::Height(), error)) << error;
    Image picture = drawer.Draw(list, Color(0.09f, 0.1f, 0.15f, 1));

    const std::string reference = ReferencePath("sample_screen.png");
    if (std::getenv("TALLOWMERE_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
        ASSERT_TRUE(picture.SavePng(reference));
        GTEST_SKIP() << "reference written to " << reference;
    }
    Image expected;
    std::string loadError;
    const std::string actualPath =
        (std::filesystem::path(::testing::TempDir()) / "sample_screen.actual.png").string();
    if (!Image::LoadPng(reference, expected, &loadError)) {
        picture.SavePng(actualPath);
        FAIL() << "no reference at " << reference << " (" << loadError
               << "); this run's picture: " << actualPath;
    }
    // Room for another rasteriser's edge pixels, not for a moved or missing element: a bar filled 5%
    // less changes about 0.1% of the pixels.
    constexpr double kAllowedFraction = 0.0002;
    double differing = DifferingFraction(picture, expected, 24);
    if (differing > kAllowedFraction) picture.SavePng(actualPath);
    EXPECT_LE(differing, kAllowedFraction)
        << "differs from " << reference << "; this run's picture: " << actualPath;
}

} // namespace
} // namespace Tallowmere::Testing
