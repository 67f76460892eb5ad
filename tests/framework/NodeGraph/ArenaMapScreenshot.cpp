// An offscreen picture of the arena map at phone size after the first two arenas were won: won, open
// and locked arenas in their colours, the paths between them and the experience line. It is the picture
// of docs/node-graph.md: the test compares it with docs/screenshots/arena-map.png. Set
// TALLOWMERE_UPDATE_REFERENCES=1 to write it again after a deliberate change, and look at it before
// committing it.

#include "tests/framework/NodeGraph/ArenaMapFixture.h"
#include "tests/support/ImageCompare.h"

#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

using ArenaMapScreenshotTest = ArenaMapFixture;

TEST_F(ArenaMapScreenshotTest, WonOpenAndLockedArenasAtPhoneSize) {
    // One context for the binary, never closed (closing unloads the driver, whose allocations the leak
    // checker would then report).
    static OffscreenContext* context = new OffscreenContext(Screen::Width(), Screen::Height());
    context->MakeCurrent();
    ASSERT_TRUE(context->IsValid()) << "no offscreen OpenGL ES 3 context: " << context->Error();

    levels->AddExperience(260);
    progress->Win(Arena("Sandpit"));
    progress->Win(Arena("Bridge"));
    // Only the last frames are drawn: drawing every frame on the software renderer takes long.
    world->SetPresenting(true);
    Step(2);

    SceneRenderer& renderer = SceneRenderer::Of(*world);
    Image picture;
    ASSERT_TRUE(renderer.ReadPixels(picture));
    renderer.ReleaseGraphics();
    namespace fs = std::filesystem;
    const fs::path output = fs::path(ARENA_MAP_TEST_OUTPUT_DIR) / "arena-map.png";
    fs::create_directories(output.parent_path());
    picture.SavePng(output.string());
    const char* root = std::getenv("TALLOWMERE_SOURCE_DIR");
    const std::string reference = std::string(root ? root : ".") + "/docs/screenshots/arena-map.png";
    const char* update = std::getenv("TALLOWMERE_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(picture.SavePng(reference));
        return;
    }
    Image expected;
    std::string error;
    ASSERT_TRUE(Image::LoadPng(reference, expected, &error))
        << error << " (run with TALLOWMERE_UPDATE_REFERENCES=1 to create it)";
    // Room for another rasteriser's edge pixels, not for a moved, missing or recoloured arena.
    EXPECT_LE(DifferingFraction(picture, expected, 24), 0.0005)
        << reference << " differs; this run's picture: " << output.string();
}

} // namespace
} // namespace Tallowmere::Testing
