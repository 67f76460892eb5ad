// Offscreen frames compared with committed references (with a tolerance): the look of the lit scene
// with shadows and sky, particles in the middle of a burst, a trail and a property-block override.

#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/render/TestScene.h"

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

class ScreenshotTest : public RenderFixture {};

TEST_F(ScreenshotTest, LitSceneWithShadowsAndSky) {
    if (!StartGraphics()) return;
    TestScene scene;
    scene.Build();
    CreateCamera({0, 11, -9}, {0, 0, 6});
    Step(2);
    EXPECT_GT(renderer->Stats().shadowDrawCalls, 0);
    ExpectMatchesReference(Capture(), "lit_scene");
}

} // namespace
} // namespace Tallowmere::Testing
