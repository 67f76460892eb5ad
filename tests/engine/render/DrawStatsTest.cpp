// What a presented frame costs and where overlays land, read back from an offscreen context.

#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/render/TestScene.h"

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

// Renders small scenes and overlays, then checks the renderer's counters or the pixels of the
// captured frame. Each test returns early when graphics can't be started, and each reads its
// results after a Step, since that is what draws the frame. Overlay providers are callbacks the
// renderer keeps and calls again on every frame until they are removed or their owner is gone.
class DrawStatsTest : public RenderFixture {};

TEST_F(DrawStatsTest, BatchingDrawsEachMeshOnce) {
    if (!StartGraphics()) return;
    CreateCamera({0, 10, -10}, {0, 0, 0})->clearFlags = CameraClearFlags::SolidColor;
    TestScene scene;
    Material* red = scene.Lit(Color::Red());
    Material* blue = scene.Lit(Color::Blue());
    for (int i = 0; i < 20; ++i) {
        // Boxes alternate between two materials of the same kind that differ in colour, and must
        // still end up in one draw.
        TestScene::Part(PrimitiveType::Box, i % 2 ? red : blue, nullptr, {-2.0f + i * 0.2f, 0, 0},
                        Vector3(0.15f));
        TestScene::Part(PrimitiveType::Sphere, red, nullptr, {-2.0f + i * 0.2f, 0, 2}, Vector3(0.15f));
    }
    Step();
    EXPECT_EQ(renderer->Stats().drawCalls, 2); // boxes and spheres, no light: no shadow pass
    EXPECT_EQ(renderer->Stats().instances, 40);
    const int boxTriangles = Mesh::Primitive(PrimitiveType::Box)->TriangleCount();
    const int sphereTriangles = Mesh::Primitive(PrimitiveType::Sphere)->TriangleCount();
    // Triangles are counted per instance, so the total is the same with batching on or off; only
    // the number of draw calls changes.
    EXPECT_EQ(renderer->Stats().triangles, 20 * (boxTriangles + sphereTriangles));
    renderer->SetBatching(false);
    Step();
    // Without batching each of the 20 boxes and 20 spheres is a draw of its own.
    EXPECT_EQ(renderer->Stats().drawCalls, 40);
    EXPECT_EQ(renderer->Stats().triangles, 20 * (boxTriangles + sphereTriangles));

    // With a shadow-casting sun the casters draw once more into the shadow map.
    renderer->SetBatching(true);
    Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, 0, 0});
    Step();
    EXPECT_EQ(renderer->Stats().shadowDrawCalls, 2);
    // The total includes the shadow pass: two draws for the view and two for the shadow map.
    EXPECT_EQ(renderer->Stats().drawCalls, 4);
}

TEST_F(DrawStatsTest, OverlaysDrawInScreenPixelsFromTheBottomLeft) {
    if (!StartGraphics()) return;
    Camera* camera = CreateCamera({0, 0, -10}, {0, 0, 0});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    auto checker = std::make_shared<Image>(2, 1);
    // Pixels are packed as RGBA from the high byte down: opaque green on the left, opaque blue on
    // the right.
    checker->SetPixel(0, 0, 0x00FF00FFu);
    checker->SetPixel(1, 0, 0x0000FFFFu);
    std::vector<std::string> order;
    renderer->AddOverlayProvider([&](DrawList2D& list) {
        order.push_back("first");
        list.AddQuad(nullptr, {10, 20}, {110, 70}, {0, 0}, {1, 1}, Color::Red());
    });
    int second = renderer->AddOverlayProvider([&](DrawList2D& list) {
        order.push_back("second");
        list.AddQuad(checker.get(), {300, 500}, {400, 600}, {0, 0}, {1, 1}, Color::White());
        // Clipped away except its left part.
        list.AddQuad(nullptr, {0, 900}, {540, 960}, {0, 0}, {1, 1}, Color::White(), ClipRect{0, 900, 50, 60});
    });
    Step();
    // Three quads, three draws: one plain, one textured, one clipped.
    EXPECT_EQ(renderer->Stats().overlayDrawCalls, 3);
    Image frame = Capture();
    // Image rows run top down: screen y = height - 1 - row.
    auto at = [&](int x, int y) { return frame.GetPixel(x, frame.Height() - 1 - y); };
    // Samples lie on both sides of each edge. The red quad starts at x 10, so 50 is inside and 5
    // is background. The textured quad spans 300 to 400, so 320 falls in its green half and 380 in
    // its blue half. The clip is 50 wide, so 20 is white and 100 black.
    EXPECT_EQ(at(50, 40), 0xFF0000FFu);
    EXPECT_EQ(at(5, 40), 0x000000FFu);
    EXPECT_EQ(at(320, 550), 0x00FF00FFu);
    EXPECT_EQ(at(380, 550), 0x0000FFFFu);
    EXPECT_EQ(at(20, 930), 0xFFFFFFFFu);
    EXPECT_EQ(at(100, 930), 0x000000FFu);
    renderer->RemoveOverlayProvider(second);
    order.clear();
    Step();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
}

TEST_F(DrawStatsTest, OwnedProvidersEndWithTheirOwner) {
    if (!StartGraphics()) return;
    GameObject* owner = Create("Canvas");
    int calls = 0;
    // Passing an owner ties the callback to that object, so no explicit removal follows.
    renderer->AddOverlayProvider([&](DrawList2D&) { ++calls; }, owner);
    Step();
    Object::Destroy(owner);
    Step(2);
    EXPECT_EQ(calls, 2); // the frame of the destruction still drew it
}

} // namespace
} // namespace Tallowmere::Testing
