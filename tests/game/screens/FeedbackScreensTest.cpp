// Offscreen pictures of the start screen (level label, progress marks, two upgrade panels: one that can
// be bought, one fully bought) and of the win screen (earnings, vignette), built from the game's own
// components at phone size and compared with committed references. Set TALLOWMERE_UPDATE_REFERENCES=1
// to write new references after a deliberate change, and look at them before committing them.

#include "tests/game/UpgradePanelFixture.h"
#include "tests/support/ImageCompare.h"

#include "game/Game/Screens/LevelEndUIScript.h"
#include "game/Game/Screens/LevelText.h"
#include "game/Game/Screens/ProgressBar.h"
#include "game/Game/Screens/ProgressTracker.h"
#include "game/Game/Screens/VignetteController.h"

#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UISprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using Tallowmere::Core::LevelBehaviour;

namespace Tallowmere::Testing {
namespace {

const Color kWhite(1, 1, 1, 1);
const Color kGold(1.0f, 0.8f, 0.25f, 1);
const Color kPanel(0.11f, 0.13f, 0.2f, 0.9f);

// Falls back to the working directory when TALLOWMERE_SOURCE_DIR is unset, so the binary must then
// run from the root of the source tree. A variable that is set but empty is not replaced by ".",
// and the path then starts at "/tests".
std::string ReferencePath(const std::string& name) {
    const char* root = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/game/screens/reference/" + name;
}

// The text may run past its box sideways instead of wrapping, so a long string stays on one line.
// Ignoring raycasts keeps a label from taking the pointer from a button under it.
UIText* Label(const char* name, Transform* parent, const std::string& text, int size, Vector2 box,
              Color color, FontStyle style = FontStyle::Bold) {
    UIText* label = UIFactory::CreateText(name, parent, text, size, box);
    label->color = color;
    label->fontStyle = style;
    label->alignment = TextAnchor::MiddleCenter;
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    label->raycastTarget = false;
    return label;
}

// White, transparent in the middle and opaque towards the corners: tinted, it darkens the screen's edges.
std::shared_ptr<Sprite> VignetteSprite() {
    constexpr int kSize = 128;
    auto image = std::make_shared<Image>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Sampling at pixel centres keeps the picture symmetric: x = 0 gives -0.992 and x =
            // 127 gives +0.992.
            const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
            // Dividing by roughly the square root of 2 scales the distance so that a corner comes
            // to about 1 and the middle of an edge to about 0.7.
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / 1.4142f);
            // Everything within 0.35 of the centre stays fully transparent; the ramp covers the
            // remaining 0.65. At the middle of the left edge r is 0.702, so t is 0.541.
            const float t = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
            // The cubic flattens the ramp at both ends, so no ring shows where it starts. With t =
            // 0.541 it yields 0.561, an alpha of 143; a corner pixel reaches 254. The clamp on t
            // keeps the result within one byte, which the packing on the next line relies on.
            const auto alpha = static_cast<uint32_t>(255.0f * t * t * (3.0f - 2.0f * t));
            image->SetPixel(x, y, 0xFFFFFF00u | alpha);
        }
    }
    return Sprite::Create(image);
}

UIImage* RoundedPanel(const char* name, Transform* parent, Vector2 size, Color color) {
    UIImage* panel = UIFactory::CreateImage(name, parent, UISprites::RoundedRectangle(40), color, size);
    panel->type = ImageType::Sliced;
    panel->raycastTarget = false;
    return panel;
}

class FeedbackScreensTest : public UpgradePanelFixture {
protected:
    // The HUD at the top: the in-game level label and a row of three progress marks.
    void BuildHud() {
        Transform* root = canvas->transform();
        auto* inGame = Create("Level label")->AddComponent<LevelText>();
        inGame->_levelText = Label("Level", root, "", 84, Vector2(700, 120), kWhite);
        inGame->_levelText->GetRectTransform()->Place(Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -130),
                                                      Vector2(700, 120));
        inGame->_isInGame = true;

        RectTransform* row = UIFactory::CreateElement("Progress", root, Vector2(420, 90));
        row->Place(Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -250), Vector2(420, 90));
        auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = 40;
        layout->childAlignment = TextAnchor::MiddleCenter;
        UIImage* mark = UIFactory::CreateImage("Mark", templates->transform(), UISprites::Ring(128, 18),
                                               kWhite, Vector2(84, 84));
        auto* tracker = mark->gameObject()->AddComponent<ProgressTracker>();
        tracker->img1 = mark;
        tracker->sprite = UISprites::Circle(128);
        auto* bar = row->gameObject()->AddComponent<ProgressBar>();
        bar->_progressTrackerTemplate.SetSceneObject(mark->gameObject());
        for (int i = 0; i < 3; ++i) {
            flags.push_back(Create("Condition", level->transform())->AddComponent<Flag>());
            gameLevel->_progressBarConditions.push_back(flags.back());
        }
    }

    // An upgrade panel as the start screen shows it: a card with the upgrade's name, its level, its
    // price, the hint and the buy button.
    Panel UpgradeCard(int index, const char* title, Vector2 at) {
        Panel panel = MakePanel(index, nullptr, at);
        panel.button->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, -190));
        Transform* card = panel.ui->transform();
        UIImage* background = RoundedPanel("Card", card, Vector2(460, 620), kPanel);
        // Siblings draw in order, and the card is created after the panel's own texts and button;
        // left last, it would cover them.
        background->transform()->SetAsFirstSibling();
        Label("Title", card, title, 54, Vector2(420, 80), Color(0.75f, 0.82f, 1.0f, 1), FontStyle::Normal)
            ->GetRectTransform()
            ->SetAnchoredPosition(Vector2(0, 230));
        auto place = [](const Ref<UIText>& text, float y, int size, Color color) {
            text->GetRectTransform()->SetAnchoredPosition(Vector2(0, y));
            text->fontSize = size;
            text->fontStyle = FontStyle::Bold;
            text->color = color;
            text->alignment = TextAnchor::MiddleCenter;
            text->raycastTarget = false;
        };
        place(panel.ui->_levelText, 140, 76, kWhite);
        place(panel.ui->_valueText, 40, 68, kGold);
        // The price ends in a line break: its first line sits at the top of its box.
        panel.ui->_valueText->alignment = TextAnchor::UpperCenter;
        UIText* hint = panel.ui->_upgradeNowText->GetComponent<UIText>();
        hint->GetRectTransform()->SetAnchoredPosition(Vector2(0, -45));
        hint->color = Color(0.55f, 0.95f, 0.6f, 1);
        hint->alignment = TextAnchor::MiddleCenter;
        hint->fontSize = 42;

        panel.button->transition = SelectionTransition::None;
        panel.button->colors.normalColor = Color(0.27f, 0.74f, 0.39f, 1);
        panel.button->colors.disabledColor = Color(0.36f, 0.38f, 0.44f, 1);
        // Relies on the button having a child named "Label" that carries a UIText; neither lookup
        // is checked.
        auto* label = panel.button->transform()->Find("Label")->gameObject()->GetComponent<UIText>();
        label->text = "UPGRADE";
        label->fontSize = 56;
        label->fontStyle = FontStyle::Bold;
        label->color = kWhite;
        return panel;
    }

    Image Picture(const std::string& name) {
        static OffscreenContext* context = new OffscreenContext(Screen::Width(), Screen::Height());
        context->MakeCurrent();
        EXPECT_TRUE(context->IsValid()) << "no offscreen OpenGL ES 3 context: " << context->Error();
        world->SetPresenting(true);
        Step(2);
        Image picture;
        SceneRenderer& renderer = SceneRenderer::Of(*world);
        EXPECT_TRUE(renderer.ReadPixels(picture));
        renderer.ReleaseGraphics();
        world->SetPresenting(false);
        KeepPicture(picture, std::filesystem::path(SCREEN_TEST_OUTPUT_DIR) / name);
        return picture;
    }

    void ExpectMatchesReference(const Image& picture, const std::string& name) {
        ExpectMatchesReferencePicture(picture, ReferencePath(name), 0.0005,
                                      (std::filesystem::path(SCREEN_TEST_OUTPUT_DIR) / name).string());
    }

    std::vector<Flag*> flags;
};

TEST_F(FeedbackScreensTest, TheStartScreenReadsAtPhoneSize) {
    BuildScene(260, 0);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.2f, 0.32f, 0.52f, 1);
    levels->SetCurrentLevelIndex(2);
    BuildHud();
    Panel power = UpgradeCard(0, "Power", Vector2(-255, -480));
    // A second category entry, fully bought.
    auto* worth = Create("Worth")->AddComponent<UpgradeSystem::DefaultUpgrade>();
    worth->UpgradeName = "Worth";
    // Two stages and two ApplyNextStage calls use up the upgrade, which is what the "MAX" expected
    // below depends on.
    worth->Stages.resize(2);
    category->Upgrades.emplace_back(worth);
    worth->ApplyNextStage();
    worth->ApplyNextStage();
    Panel full = UpgradeCard(1, "Coin worth", Vector2(255, -480));
    Step();
    LevelBehaviour::TriggerLevelInitialized();
    // One condition of three holds, so the picture covers both fulfilled and open marks.
    flags[0]->holds = true;
    Step();

    EXPECT_EQ(power.ui->_levelText->text, "Lv. 1");
    EXPECT_EQ(full.ui->_valueText->text, "MAX");
    ExpectMatchesReference(Picture("start_screen.png"), "start_screen.png");
}

TEST_F(FeedbackScreensTest, TheWinScreenReadsAtPhoneSize) {
    BuildScene(100, 0);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.2f, 0.32f, 0.52f, 1);
    levels->SetCurrentLevelIndex(2);
    game->LevelEndTime = 0.5f;
    BuildHud();
    Transform* root = canvas->transform();

    // The vignette under the result, the level label shown around play, the win and lose screens.
    UIImage* vignette =
        UIFactory::CreateImage("Vignette", root, VignetteSprite(), Color(0.05f, 0.02f, 0.1f, 0.85f));
    vignette->GetRectTransform()->Place(Vector2(0), Vector2(1), Vector2(0), Vector2(0));
    vignette->raycastTarget = false;
    vignette->gameObject()->AddComponent<VignetteController>();
    vignette->gameObject()->SetActive(false);
    auto* around = Create("Level label (around)")->AddComponent<LevelText>();
    around->_levelText = Label("Level around", root, "", 84, Vector2(700, 120), kWhite);
    around->_levelText->GetRectTransform()->Place(Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -130),
                                                  Vector2(700, 120));

    auto* screen = Create("Level end")->AddComponent<LevelEndUIScript>();
    screen->beforeLoseVingnette = vignette->gameObject();
    UIImage* win = RoundedPanel("Win", root, Vector2(860, 620), kPanel);
    Label("Title", win->transform(), "Level complete!", 80, Vector2(800, 120), kWhite)
        ->GetRectTransform()
        ->SetAnchoredPosition(Vector2(0, 180));
    screen->EarningsText = Label("Earnings", win->transform(), "", 120, Vector2(800, 160), kGold);
    Button* next = UIFactory::CreateButton("Next", win->transform(), "NEXT", Vector2(480, 150));
    next->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, -190));
    next->GetComponent<UIImage>()->color = Color(0.27f, 0.74f, 0.39f, 1);
    auto* nextLabel = next->transform()->Find("Label")->gameObject()->GetComponent<UIText>();
    nextLabel->color = kWhite;
    nextLabel->fontStyle = FontStyle::Bold;
    nextLabel->fontSize = 60;
    screen->winUI = win->gameObject();
    screen->loseUI = RoundedPanel("Lose", root, Vector2(860, 620), kPanel)->gameObject();
    Step();

    LevelBehaviour::TriggerLevelInitialized();
    LevelBehaviour::TriggerLevelStarted();
    flags[0]->holds = flags[1]->holds = flags[2]->holds = true;
    screen->IncrementEarning(25);
    Step();
    LevelBehaviour::TriggerBeforeLevelFinished();
    StepSeconds(0.6);
    LevelBehaviour::TriggerLevelFinished(true);

    EXPECT_EQ(screen->EarningsText->text, "+25");
    EXPECT_NEAR(vignette->color.a, 0.85f, 1e-4f);
    ExpectMatchesReference(Picture("win_screen.png"), "win_screen.png");
}

} // namespace
} // namespace Tallowmere::Testing
