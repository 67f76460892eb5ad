// Offscreen pictures of the screens sample at phone size, one per element kind, reached by tapping the
// sample's buttons. They are the pictures of docs/screens.md: the test compares each with its file in
// docs/screenshots/. Set TALLOWMERE_UPDATE_REFERENCES=1 to write them again after a deliberate change,
// and look at every one before committing it (readable at phone size, nothing clipped).

#include "ScreensFixture.h"
#include "tests/support/ImageCompare.h"

#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

std::string ReferencePath(const std::string& name) {
    const char* root = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::string(root ? root : ".") + "/docs/screenshots/" + name;
}

class ScreensScreenshotTest : public ScreensFixture {
protected:
    // A fresh world for each picture, so that each shows only its own taps.
    void Restart() {
        host.reset();
        world.reset();
        PlayerPrefs::DeleteAll();
        world = std::make_unique<World>();
        host = std::make_unique<Host>(*world);
        host->SetFixedDelta(kFrame);
    }

    void Check(const std::string& name) {
        SceneRenderer& renderer = SceneRenderer::Of(*world);
        Image picture;
        ASSERT_TRUE(renderer.ReadPixels(picture)) << name;
        renderer.ReleaseGraphics();
        const std::filesystem::path output = std::filesystem::path(SCREENS_TEST_OUTPUT_DIR) / name;
        KeepPicture(picture, output);
        ExpectMatchesReferencePicture(picture, ReferencePath(name), 0.0005, output.string());
    }
};

TEST_F(ScreensScreenshotTest, EveryElementKindAtPhoneSize) {
    // One context for the test binary, never closed (closing unloads the driver, whose allocations the
    // leak checker would then report).
    static OffscreenContext* context = new OffscreenContext(Screen::Width(), Screen::Height());
    context->MakeCurrent();
    ASSERT_TRUE(context->IsValid()) << "no offscreen OpenGL ES 3 context: " << context->Error();

    // The top of the screen shows best once the start menu has gone (and the "Go!" after it).
    const auto start = [this] {
        TapButton(Active<UI::MainMenu>(UI::UIElementType::MainMenu)->startButton.Get());
        StepSeconds(1.6);
    };
    const auto tapUtility = [this](int times) {
        auto* panel = Active<UI::LevelEndPanel>(UI::UIElementType::LevelEndPanel);
        for (int i = 0; i < times; ++i)
            Tap(ScreenCenter(panel->FinishUtilityButton()));
    };
    const struct {
        const char* name;
        std::function<void()> taps;
        double settle;
    } pictures[] = {
        {"screens-main-menu.png", [] {}, 0.3},
        {"screens-win-panel.png",
         [this] {
             Press("AddCoins");
             Press("AddCoins");
             Press("AddCoins");
             Press("ShowWinPanel");
             Press("NextVariant"); // with stars: one, then two, then three
             Press("ShowWinPanel");
             StepSeconds(2.5); // the confetti of the earlier showings is gone
             Press("ShowWinPanel");
         },
         1.0},
        {"screens-lose-panel.png", [this] { Press("ShowLosePanel"); }, 0.3},
        {"screens-level-end-panel.png",
         [&] {
             Press("ShowLevelEndPanel");
             tapUtility(3);
         },
         0.3},
        {"screens-progress-bar.png",
         [&] {
             start();
             Press("AddProgress");
             Press("AddProgress");
             Press("NextVariant"); // the staged bar
         },
         0.3},
        {"screens-coin-counter.png",
         [&] {
             start();
             Press("AddCoins");
             Press("NextVariant"); // a pill
             Press("AddCoins");
         },
         0.4},
        {"screens-feedback.png",
         [&] {
             start();
             Press("ShowNextFeedback");
             Press("ShowNextFeedback");
         },
         0.4},
        {"screens-tutorial.png",
         [this] {
             Press("ShowTutorial");
             Press("NextVariant");
             Press("NextVariant");
             Press("NextVariant"); // swipe
         },
         0.45},
        {"screens-restart-button.png",
         [&] {
             start();
             Press("ShowRestartButton");
             Press("NextVariant");
         },
         0.3},
        {"screens-fade.png", [this] { Press("Fade"); }, 0.3},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        Restart();
        PlayerPrefs::SetInt("coinAmount", 120);
        Build();
        picture.taps();
        StepSeconds(picture.settle);
        // Only the last frames are drawn: drawing every frame on the software renderer takes seconds.
        world->SetPresenting(true);
        Step(2);
        Check(picture.name);
    }
}

} // namespace
} // namespace Tallowmere::Testing
