// An offscreen picture of a sample screen (title, coin counter, progress bar, two buttons in a
// column), drawn by the renderer over a plain camera background and compared with the committed
// reference. Set TALLOWMERE_UPDATE_REFERENCES=1 to write a new reference after a deliberate change,
// and look at it before committing it.

#include "UITestFixture.h"
#include "tests/support/ImageCompare.h"

#include "engine/ui/UISprites.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

std::string ReferencePath(const char* name) {
    const char* root = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/engine/ui/reference/" + name;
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
        UIImage* coin = UIFactory::CreateImage("Coin", root, UISprites::Circle(96),
                                               Color(1.0f, 0.78f, 0.2f, 1), Vector2(72, 72));
        coin->GetRectTransform()->Place(Vector2(1, 1), Vector2(1, 1), Vector2(-470, -110), Vector2(72, 72));
        UIText* coins = Label("Coins", root, "150$  +25\u00A4", 56, Vector2(340, 90), FontStyle::Bold, white);
        coins->alignment = TextAnchor::MiddleLeft;
        coins->horizontalOverflow = HorizontalWrapMode::Overflow;
        coins->GetRectTransform()->Place(Vector2(1, 1), Vector2(1, 1), Vector2(-250, -110), Vector2(340, 90));

        // Progress bar: a rounded track, a filled bar inside it and its caption.
        std::shared_ptr<Sprite> rounded = UISprites::RoundedRectangle(30);
        UIImage* track =
            UIFactory::CreateImage("Track", root, rounded, Color(0.16f, 0.19f, 0.27f, 1), Vector2(820, 76));
        track->type = ImageType::Sliced;
        track->border = UISprites::RoundedRectangleBorder(30);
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
        struct ButtonLook {
            const char* name;
            Color color;
        } looks[] = {{"Play", Color(0.27f, 0.74f, 0.39f, 1)}, {"Upgrades", Color(0.28f, 0.52f, 0.92f, 1)}};
        for (const ButtonLook& look : looks) {
            Button* button =
                UIFactory::CreateButton(look.name, column->transform(), look.name, Vector2(640, 170));
            button->GetComponent<UIImage>()->color = look.color;
            auto* text = button->transform()->Find("Label")->gameObject()->GetComponent<UIText>();
            text->color = white;
            text->fontStyle = FontStyle::Bold;
            text->fontSize = 64;
        }
        UIImage* arrow = UIFactory::CreateImage("Arrow", root, UISprites::Arrow(96, 128),
                                                Color(1, 0.78f, 0.2f, 1), Vector2(72, 96));
        arrow->GetRectTransform()->SetAnchoredPosition(Vector2(-420, -130));
        arrow->transform()->SetLocalEulerAngles(Vector3(0, 0, -90)); // pointing right
    }
};

TEST_F(ScreenshotTest, SampleScreenMatchesTheReference) {
    // One context for the test binary, never closed: closing unloads the GL driver, whose own
    // allocations the leak checker would then report as leaks of unknown code.
    static OffscreenContext* context = new OffscreenContext(Screen::Width(), Screen::Height());
    context->MakeCurrent();
    ASSERT_TRUE(context->IsValid()) << "no offscreen OpenGL ES 3 context: " << context->Error();

    GameObject* eye = Create("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.09f, 0.1f, 0.15f, 1);
    BuildSampleScreen();
    world->SetPresenting(true);
    Step(2);
    SceneRenderer& renderer = SceneRenderer::Of(*world);
    EXPECT_GT(renderer.Stats().overlayDrawCalls, 0);
    Image picture;
    ASSERT_TRUE(renderer.ReadPixels(picture));
    renderer.ReleaseGraphics();

    namespace fs = std::filesystem;
    const std::string reference = ReferencePath("sample_screen.png");
    const fs::path output = fs::path(UI_TEST_OUTPUT_DIR) / "sample_screen.png";
    fs::create_directories(output.parent_path());
    picture.SavePng(output.string());
    const char* update = std::getenv("TALLOWMERE_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(picture.SavePng(reference));
        return;
    }
    Image expected;
    std::string loadError;
    ASSERT_TRUE(Image::LoadPng(reference, expected, &loadError))
        << loadError << " (run with TALLOWMERE_UPDATE_REFERENCES=1 to create it)";
    // Room for another rasteriser's edge pixels, not for a moved or missing element: a bar filled 5%
    // less changes about 0.1% of the pixels.
    constexpr double kAllowedFraction = 0.0002;
    EXPECT_LE(DifferingFraction(picture, expected, 24), kAllowedFraction)
        << "differs from " << reference << "; this run's picture: " << output.string();
}

} // namespace
} // namespace Tallowmere::Testing
