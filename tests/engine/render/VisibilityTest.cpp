// Visibility notifications from the renderers' bounds against the enabled cameras' views, headless.

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

#include <gmock/gmock.h>

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

// Records the notifications its object gets.
class VisibilityLog : public Component {
public:
    std::vector<std::string> events;
    bool destroyWhenSeen = false;
    // The event is recorded before the object is destroyed. Destroying it from inside the
    // notification tests that the visibility pass copes with a renderer going away while it runs.
    void OnBecameVisible() override {
        events.push_back("visible");
        if (destroyWhenSeen) Object::Destroy(gameObject());
    }
    void OnBecameInvisible() override { events.push_back("invisible"); }
};

class VisibilityTest : public RenderFixture {
protected:
    // The box stays at the origin, in front of the camera, so the first step makes it visible. The
    // log sits on the same object as the renderer because the notifications go to that object's
    // components.
    VisibilityTest() {
        camera = CreateCamera({0, 0, -10}, {0, 0, 0}, 60.0f);
        object = MeshRenderer::CreatePrimitive(PrimitiveType::Box);
        meshRenderer = object->GetComponent<MeshRenderer>();
        events = object->AddComponent<VisibilityLog>();
    }
    Camera* camera;
    GameObject* object;
    MeshRenderer* meshRenderer;
    VisibilityLog* events;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(VisibilityTest, EntersAndLeavesTheView) {
    // Nothing has been worked out before the first step, so even an object in plain view starts as
    // not visible.
    EXPECT_FALSE(meshRenderer->IsVisible());
    Step();
    EXPECT_TRUE(meshRenderer->IsVisible());
    EXPECT_EQ(renderer->Stats().visibleRenderers, 1);
    // Further frames with no change must add no events.
    Step(3);
    EXPECT_THAT(events->events, ElementsAre("visible"));
    object->transform()->SetPosition({0, 0, -20}); // behind the camera
    Step();
    EXPECT_FALSE(meshRenderer->IsVisible());
    object->transform()->SetPosition({40, 0, 0}); // beside the view
    Step();
    object->transform()->SetPosition({0, 0, 2000}); // beyond the far plane
    Step();
    object->transform()->SetPosition({3.5f, 0, 0}); // partly inside at the edge
    Step();
    // Three places out of view in a row give a single "invisible", because only a change is
    // reported. Being partly in view is enough to count as visible again.
    EXPECT_THAT(events->events, ElementsAre("visible", "invisible", "visible"));
}

TEST_F(VisibilityTest, DisablingTheRendererOrTheCameraHidesIt) {
    Step();
    meshRenderer->SetEnabled(false);
    Step();
    EXPECT_FALSE(meshRenderer->IsVisible());
    meshRenderer->SetEnabled(true);
    Step();
    // This was the only camera, so without it no view is left that could see the box.
    camera->SetEnabled(false);
    Step();
    EXPECT_THAT(events->events, ElementsAre("visible", "invisible", "visible", "invisible"));
    // Off and on again within one frame: nothing to tell.
    camera->SetEnabled(true);
    Step();
    // Visibility is compared once a frame, so switching off and on before the step leaves no
    // trace. The last "visible" below comes from the camera being enabled again.
    meshRenderer->SetEnabled(false);
    meshRenderer->SetEnabled(true);
    Step();
    EXPECT_THAT(events->events, ElementsAre("visible", "invisible", "visible", "invisible", "visible"));
}

TEST_F(VisibilityTest, CullingMaskAndSecondCamera) {
    object->SetLayer(5);
    // Clears the bit of layer 5 and leaves the others set, so this camera skips the box although
    // it lies in view.
    camera->cullingMask = LayerMask(~LayerMask::Of(5).value);
    Step();
    EXPECT_THAT(events->events, IsEmpty());
    // Any enabled camera that sees it counts.
    GameObject* second = Create("Second");
    second->transform()->SetPosition({0, 0, 10});
    // Turned half round, the second camera looks back at the origin from the far side.
    second->transform()->SetEulerAngles({0, 180, 0});
    second->AddComponent<Camera>();
    Step();
    EXPECT_THAT(events->events, ElementsAre("visible"));
    // Bit 1 stands for the second camera. Bit 0 stays clear because the first one masks the layer
    // out.
    EXPECT_EQ(meshRenderer->VisibleCameraMask(), 2u);
}

TEST_F(VisibilityTest, MainCameraVisibilityIsKeptBesideAnyCamera) {
    // The main camera looks away; another camera sees the box.
    camera->transform()->SetEulerAngles({0, 180, 0});
    GameObject* side = Create("Side");
    side->transform()->SetPosition({0, 0, 10});
    side->transform()->SetEulerAngles({0, 180, 0});
    side->AddComponent<Camera>();
    Step();
    EXPECT_TRUE(meshRenderer->IsVisible());
    EXPECT_FALSE(meshRenderer->IsVisibleToMainCamera());
    // The main camera turns back: seen by both.
    camera->transform()->SetEulerAngles({0, 0, 0});
    Step();
    EXPECT_TRUE(meshRenderer->IsVisibleToMainCamera());
    // Untagged, it is no main camera any more, though it still sees the box.
    camera->gameObject()->SetTag("Untagged");
    Step();
    EXPECT_FALSE(meshRenderer->IsVisibleToMainCamera());
    EXPECT_EQ(meshRenderer->VisibleCameraMask(), 3u);
    // A disabled renderer is seen by nobody.
    camera->gameObject()->SetTag("MainCamera");
    Step();
    meshRenderer->SetEnabled(false);
    EXPECT_FALSE(meshRenderer->IsVisibleToMainCamera());
}

TEST_F(VisibilityTest, HandlersMayDestroyTheObject) {
    events->destroyWhenSeen = true;
    GameObject* other = MeshRenderer::CreatePrimitive(PrimitiveType::Sphere);
    // The first step sends the notification that destroys the box. The sphere must still get its
    // own visibility although its neighbour vanished during the same pass.
    Step(2);
    EXPECT_EQ(world->ObjectCount(), 2u); // the camera and the sphere
    EXPECT_TRUE(other->GetComponent<MeshRenderer>()->IsVisible());
}

TEST_F(VisibilityTest, NoMessagesForADestroyedRenderer) {
    Step();
    // The log belongs to this object too, so events must not be read after the steps; the check
    // looks at the renderer list instead.
    Object::Destroy(object);
    Step(2);
    EXPECT_EQ(renderer->Renderers().size(), 0u);
}

TEST_F(VisibilityTest, WithoutAContextNothingIsDrawn) {
    // Visibility must not depend on drawing, so game code that reacts to it behaves the same in a
    // headless run.
    world->SetPresenting(false);
    Step(2);
    EXPECT_FALSE(renderer->HasGraphics());
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
    EXPECT_TRUE(meshRenderer->IsVisible());
}

TEST_F(VisibilityTest, ParticlesAreSeenWhereTheyAre) {
    GameObject* emitter = Create("Emitter");
    emitter->transform()->SetPosition({40, 0, 0});
    auto* particles = emitter->AddComponent<ParticleSystem>();
    auto* log = emitter->AddComponent<VisibilityLog>();
    // In world space a particle keeps the place where it was emitted. It is born at x = 40 and
    // stays there when the emitter moves to the origin.
    particles->simulationSpace = ParticleSystem::SimulationSpace::World;
    particles->shape = ParticleSystem::Shape::Point;
    // No automatic emission and no speed leave exactly one resting particle, and a lifetime of 10
    // seconds outlasts the steps of the test.
    particles->rateOverTime = 0;
    particles->startSpeed = 0;
    particles->startLifetime = 10;
    particles->Emit(1);
    emitter->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_THAT(log->events, IsEmpty()); // the particle stayed out of view
    particles->Clear();
    Step();
    EXPECT_THAT(log->events, ElementsAre("visible")); // no particles: the emitter's place counts
}

} // namespace
} // namespace Tallowmere::Testing
