// The helpers that reach the camera, the UI, animators and renderers: the cached main camera, the
// pointer-over-UI question, alpha of a graphic, animator parameters, and the small renderer components.

#include "framework/Core/Helpers/AnimatorExtensions.h"
#include "framework/Core/Helpers/HelperFunctions.h"
#include "framework/Core/Utilities/DisableRendererAtStart.h"
#include "framework/Core/Utilities/SpriteRandomization.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "tests/support/WorldFixture.h"

#include <map>
#include <memory>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

using PresentationHelpersTest = WorldFixture;

// The tag makes the camera a candidate for Camera::Main(), which the helper under test falls back
// on.
Camera* MainCamera(GameObject* object) {
    object->SetTag("MainCamera");
    return object->AddComponent<Camera>();
}

// An absent result is not kept: the first call finds nothing, yet the next one finds the new
// camera. A found camera is kept until it is destroyed, whatever happens to its enabled state or
// tag.
TEST_F(PresentationHelpersTest, CameraIsLookedUpAgainOnlyOnceTheKeptOneIsDestroyed) {
    EXPECT_EQ(HelperFunctions::Camera(), nullptr);
    Camera* first = MainCamera(Create("First"));
    EXPECT_EQ(HelperFunctions::Camera(), first) << "none was found before: looked up again";

    // Kept even when it stops being the main camera.
    first->SetEnabled(false);
    // With the first camera disabled, Camera::Main() and the helper give different answers, which
    // tells the kept camera from a fresh lookup.
    Camera* second = MainCamera(Create("Second"));
    EXPECT_EQ(Camera::Main(), second);
    EXPECT_EQ(HelperFunctions::Camera(), first);
    first->gameObject()->SetTag("Untagged");
    EXPECT_EQ(HelperFunctions::Camera(), first);

    Object::Destroy(first->gameObject());
    // Destruction takes effect during the frame, so the kept reference reads absent only after
    // this step.
    Step();
    EXPECT_EQ(HelperFunctions::Camera(), second);
}

// Asks the helper from inside a frame, as game code does.
class PointerProbe final : public Component {
public:
    Ref<EventSystem> eventSystem;
    bool over = false;
    // Get() gives null once the reference is cleared, so the same call also covers the case
    // without an event system.
    void Update() override { over = HelperFunctions::IsPointerOverUIElementMultiPlatform(eventSystem.Get()); }
};

// Sets up a screen, a canvas with one panel and a probe that asks the question every frame. Tests
// push input, step, then read the probe's last answer. The screen size is shared by the whole
// process, so the destructor puts the default back.
class PointerOverUITest : public WorldFixture {
protected:
    PointerOverUITest() {
        Screen::SetSize(540, 960);
        Canvas* canvas = UIFactory::CreateCanvas();
        events = UIFactory::CreateEventSystem();
        // A 400 x 400 reference-unit panel in the middle: pixels 170..370 across, 380..580 up.
        UIFactory::CreateImage("Panel", canvas->transform(), nullptr, Color::White(), Vector2(400.0f));
        probe = Create("Probe")->AddComponent<PointerProbe>();
        probe->eventSystem = events;
    }
    ~PointerOverUITest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    Input& input() { return world->GetInput(); }

    EventSystem* events = nullptr;
    PointerProbe* probe = nullptr;
    // The exact centre of the 540 x 960 screen, and so of the panel; the other point lies left of
    // x = 170 and below y = 380, outside it on both axes.
    const Vector2 overPanel{270, 480};
    const Vector2 beside{40, 100};
};

TEST_F(PointerOverUITest, FalseWithoutTouchesElseTheFirstFingerDecides) {
    input().PushMouseMove(overPanel);
    Step();
    EXPECT_FALSE(probe->over) << "a hovering mouse is no touch";
    // The pointer still rests where it was moved above, so the press lands on the panel.
    input().PushMouseButton(0, true); // the mouse button stands in for a finger
    Step();
    EXPECT_TRUE(probe->over);
    input().PushMouseButton(0, false);
    // Two frames pass, so the answer read below comes from a frame after the one that took in the
    // release.
    Step(2);
    EXPECT_FALSE(probe->over);

    input().PushFingerDown(1, beside);
    Step();
    EXPECT_FALSE(probe->over);
    // Finger 1 stays down beside the panel while finger 2 lands on it, so a helper that accepted
    // any touch would answer true here.
    input().PushFingerDown(2, overPanel);
    Step();
    EXPECT_FALSE(probe->over) << "only the first touch counts";
    input().PushFingerMove(1, overPanel);
    Step();
    EXPECT_TRUE(probe->over);

    // Both fingers are still over the panel, so the false below can only come from the missing
    // event system.
    probe->eventSystem = nullptr;
    Step();
    EXPECT_FALSE(probe->over) << "no event system: nothing reports UI";
}

TEST_F(PresentationHelpersTest, SetAlphaKeepsTheColourAndHasParameterIsExact) {
    UIImage* image = UIFactory::CreateImage("Image", nullptr, nullptr, Color(0.2f, 0.4f, 0.6f, 1.0f));
    HelperFunctions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.25f));
    HelperFunctions::SetAlpha(nullptr, 0.5f); // nothing to change

    auto* animator = Create("Rig")->AddComponent<Animator>();
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "IsThrown")) << "no controller";
    // One trigger and one bool, to show that parameters of either type are found by name.
    animator->SetController(
        AnimatorControllerBuilder("Rig").Trigger("IsThrown").Bool("Run").State("Idle").Build());
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, "IsThrown"));
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, "Run"));
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "isThrown")) << "case counts";
    // The whole name is compared without trimming, so a trailing space makes it a different name.
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "IsThrown "));
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, ""));
    EXPECT_FALSE(AnimatorExtensions::HasParameter(nullptr, "Run"));
    // Covers every question above, including those without a controller or an animator: a caller
    // may probe for a parameter without filling the log.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0) << "asking is quiet";
}

TEST_F(PresentationHelpersTest, DisableRendererAtStartHidesItWhenTheObjectStarts) {
    GameObject* marker = MeshRenderer::CreatePrimitive(PrimitiveType::Sphere);
    marker->AddComponent<DisableRendererAtStart>();
    auto* renderer = marker->GetComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->IsEnabled()) << "not before it starts";
    // The renderer is switched off when the component starts, in the first frame, and not when it
    // is added.
    Step();
    EXPECT_FALSE(renderer->IsEnabled());

    Create("Bare")->AddComponent<DisableRendererAtStart>();
    Step();
    EXPECT_EQ(log.Count(LogLevel::Warning, "DisableRendererAtStart: Bare has no renderer"), 1);
}

TEST_F(PresentationHelpersTest, SpriteRandomizationChoosesUniformlyAtStartAndOnRequest) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i)
        sprites.push_back(Sprite::Create(std::make_shared<Image>(8, 8, 0xFFFFFFFFu)));
    GameObject* tuft = Create("Tuft");
    auto* renderer = tuft->AddComponent<SpriteRenderer>();
    auto* randomization = tuft->AddComponent<SpriteRandomization>();
    randomization->_sprites.assign(sprites.begin(), sprites.end());

    // The start draws one uniform index from the engine's generator.
    Random::InitState(7);
    const int expected = Random::Range(0, 4);
    Random::InitState(7);
    Step();
    EXPECT_EQ(renderer->sprite.Get(), sprites[static_cast<size_t>(expected)].get());

    std::map<const Sprite*, int> seen;
    for (int i = 0; i < 400; ++i) {
        randomization->RandomizeSprites();
        ++seen[renderer->sprite.Get()];
    }
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [sprite, count] : seen)
        EXPECT_GT(count, 60) << "each of four about 100 times";

    // Nothing to choose from: the sprite stays and the author hears of it.
    const Sprite* shown = renderer->sprite.Get();
    randomization->_sprites.clear();
    randomization->RandomizeSprites();
    EXPECT_EQ(renderer->sprite.Get(), shown);
    EXPECT_EQ(log.Count(LogLevel::Warning, "SpriteRandomization: Tuft has no sprites to choose from"), 1);
}

} // namespace
