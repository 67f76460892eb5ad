// Offscreen pictures of the runner at phone size: the intro behind the start menu, a run, a pad's throw,
// the win and the lose panels. They are the pictures of docs/runner.md and the README: the test compares
// each with its file in docs/screenshots/. Set TALLOWMERE_UPDATE_REFERENCES=1 to write them again after
// a deliberate change, and look at every one before committing it. Each picture plays its level up to
// its moment without drawing (drawing every frame on the software renderer takes seconds) and draws the
// last two frames.

#include "RunnerSampleFixture.h"

#include "tests/support/ImageCompare.h"

#include "engine/core/Host.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/SceneRenderer.h"

#include <filesystem>
#include <functional>
#include <string>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

std::string ReferencePath(const std::string& name) {
    const char* root = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::string(root ? root : ".") + "/docs/screenshots/" + name;
}

class RunnerScreenshotTest : public RunnerSampleFixture {
protected:
    // A fresh world and preference store for each picture.
    void Restart() {
        host.reset();
        world.reset();
        PlayerPrefs::DeleteAll();
        world = std::make_unique<World>();
        host = std::make_unique<Host>(*world);
        host->SetFixedDelta(kFrame);
        bot = nullptr;
    }

    void Check(const std::string& name) {
        SceneRenderer& renderer = SceneRenderer::Of(*world);
        Image picture;
        ASSERT_TRUE(renderer.ReadPixels(picture)) << name;
        renderer.ReleaseGraphics();
        const std::filesystem::path output = std::filesystem::path(RUNNER_TEST_OUTPUT_DIR) / name;
        KeepPicture(picture, output);
        ExpectMatchesReferencePicture(picture, ReferencePath(name), 0.002, output.string());
    }
};

TEST_F(RunnerScreenshotTest, TheRunnerAtPhoneSize) {
    // One context for the test binary, never closed (closing unloads the driver, whose allocations the
    // leak checker would then report).
    static OffscreenContext* context = new OffscreenContext(Screen::Width(), Screen::Height());
    context->MakeCurrent();
    ASSERT_TRUE(context->IsValid()) << "no offscreen OpenGL ES 3 context: " << context->Error();

    const Vector2 middle(270.0f, 400.0f);
    const struct {
        const char* name;
        int level;
        bool withBot;
        std::function<void()> play;
    } pictures[] = {
        // The camera intro circles the runner behind the start menu.
        {"runner-start.png", 0, false, [this] { StepSeconds(2.4); }},
        {"runner-run.png", 0, true, [this] { StepSeconds(6.6); }},
        // The second level's pad throws the runner over a gap no jump clears.
        {"runner-pad.png", 1, true, [this] { StepSeconds(9.6); }},
        {"runner-win.png", 0, true, [this] { StepSeconds(12.4); }},
        {"runner-lose.png", 0, false,
         [&] {
             StepSeconds(4.0);
             FingerTap(middle);
             StepSeconds(4.3);
         }},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        Restart();
        Start(picture.level, picture.withBot);
        picture.play();
        world->SetPresenting(true);
        Step(2);
        Check(picture.name);
    }
}

} // namespace
} // namespace Tallowmere::Testing
