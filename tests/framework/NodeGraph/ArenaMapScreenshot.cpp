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
    const std::filesystem::path output = std::filesystem::path(ARENA_MAP_TEST_OUTPUT_DIR) / "arena-map.png";
    KeepPicture(picture, output);
    const char* root = std::getenv("TALLOWMERE_SOURCE_DIR");
    const std::string reference = std::string(root ? root : ".") + "/docs/screenshots/arena-map.png";
    ExpectMatchesReferencePicture(picture, reference, 0.0005, output.string());
}

} // namespace
} // namespace Tallowmere::Testing
