// Offscreen frames compared with committed references (with a tolerance): the look of the lit scene
// with shadows and sky, particles in the middle of a burst, a trail, a property-block override, sprites
// and world text.

#include "engine/core/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/render/TestScene.h"

#include <cmath>

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

// Adds nothing to the base and only gives these cases a suite name. They share one course: start
// graphics, build a scene, place the camera, step the world, check some numbers, then compare the
// captured frame. Camera positions, step counts and effect values are part of the committed
// images, so changing one calls for a new reference.
class ScreenshotTest : public RenderFixture {};

TEST_F(ScreenshotTest, LitSceneWithShadowsAndSky) {
    // StartGraphics has already recorded a failure when it returns false, so this return does not
    // skip the case silently.
    if (!StartGraphics()) return;
    TestScene scene;
    scene.Build();
    CreateCamera({0, 11, -9}, {0, 0, 6});
    Step(2);
    // Checked apart from the picture, because the comparison lets one percent of the pixels differ
    // and could miss small shadows.
    EXPECT_GT(renderer->Stats().shadowDrawCalls, 0);
    ExpectMatchesReference(Capture(), "lit_scene");
}

// A floor and a sun, for the effect scenes.
void Stage(TestScene& scene) {
    Engine::Material* floor = scene.Lit(Engine::Color(0.45f, 0.5f, 0.62f), 0.05f);
    TestScene::Part(Engine::PrimitiveType::Plane, floor, nullptr, {0, 0, 0}, {2, 1, 2});
    Engine::GameObject* sun = Engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(Engine::Vector3(55, -30, 0));
    // Scenes made with Stage do not call Build, so the light is stored in the scene here.
    scene.sun = sun->AddComponent<Engine::Light>();
}

TEST_F(ScreenshotTest, ParticlesMidBurst) {
    if (!StartGraphics()) return;
    TestScene scene;
    Stage(scene);
    // A plain background replaces the sky, so the picture shows the effect and the floor.
    CreateCamera({0, 4, -8}, {0, 1.5f, 0})->clearFlags = CameraClearFlags::SolidColor;

    GameObject* object = Create("Explosion");
    object->transform()->SetPosition({0, 1.5f, 0});
    auto* burst = object->AddComponent<ParticleSystem>();
    burst->looping = false;
    burst->rateOverTime = 0;
    // With a rate of 0, this burst of 60 at time 0 is the only source of particles.
    burst->bursts = {{0.0f, 60, 1, 0.0f}};
    burst->shape = ParticleSystem::Shape::Sphere;
    burst->shapeRadius = 0.3f;
    burst->startSpeed = {3.0f, 6.0f};
    burst->startLifetime = {0.8f, 1.2f};
    burst->startSize = {0.35f, 0.6f};
    burst->gravityModifier = 0.6f;
    burst->drag = 1.5f;
    burst->sizeOverLifetimeEnabled = true;
    // Particles shrink from full size to a fifth over their life; halfway they are at 0.6.
    burst->sizeOverLifetime = Curve::Linear(0, 1, 1, 0.2f);
    burst->colorOverLifetimeEnabled = true;
    // Key times are fractions of a particle's life. Alpha stays 1 up to 0.4 and then falls to 0,
    // so at 0.7 it is 0.5.
    burst->colorOverLifetime = Gradient({{0.0f, Color(1, 0.95f, 0.5f, 1)},
                                         {0.4f, Color(1, 0.55f, 0.15f, 1)},
                                         {1.0f, Color(0.8f, 0.15f, 0.1f, 0)}});

    // Additive sparks in a child system, played with the parent.
    GameObject* sparksObject = Create("Sparks", object->transform());
    auto* sparks = sparksObject->AddComponent<ParticleSystem>();
    // The sparks must not start by themselves; they wait for the parent's Play, so both bursts
    // begin together.
    sparks->playOnAwake = false;
    sparks->looping = false;
    sparks->rateOverTime = 0;
    sparks->bursts = {{0.0f, 30, 1, 0.0f}};
    sparks->shape = ParticleSystem::Shape::Hemisphere;
    sparks->startSpeed = {6.0f, 9.0f};
    sparks->startLifetime = 0.6f;
    sparks->startSize = 0.12f;
    sparks->startColor = Color(1.0f, 0.9f, 0.6f);
    sparks->gravityModifier = 1.0f;
    sparksObject->transform()->SetEulerAngles({-90, 0, 0});
    auto sparkMaterial = Material::Create(MaterialKind::Particle);
    sparkMaterial->SetBlend(BlendMode::Additive);
    // The renderer is given a raw pointer, so sparkMaterial has to stay in scope until the frame
    // is captured.
    sparks->SetSharedMaterial(sparkMaterial.get());
    // The system was added before its values and its child were set. Stopping and playing again
    // starts it from the finished setup and takes the sparks along.
    burst->Stop();
    burst->Play();

    // At 60 steps a second this is 0.25 s, below the shortest lifetimes of 0.8 s and 0.6 s, so
    // both bursts are still in the air.
    Step(15);
    EXPECT_GT(burst->ParticleCount(), 0);
    EXPECT_GT(sparks->ParticleCount(), 0);
    ExpectMatchesReference(Capture(), "particles_mid_burst");
}

TEST_F(ScreenshotTest, Trail) {
    if (!StartGraphics()) return;
    TestScene scene;
    Stage(scene);
    CreateCamera({0, 10, -6}, {0, 0.5f, 1.2f})->clearFlags = CameraClearFlags::SolidColor;

    Material* hammerMaterial = scene.Lit(Color(0.85f, 0.55f, 0.3f), 0.4f);
    GameObject* hammer =
        TestScene::Part(PrimitiveType::Box, hammerMaterial, nullptr, {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    auto* trail = hammer->AddComponent<TrailRenderer>();
    // Longer than the 0.5 s of movement, so the start of the arc has not yet faded out when the
    // frame is taken.
    trail->time = 0.6f;
    trail->startWidth = 0.45f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    trail->endColor = Color(0.4f, 0.85f, 1.0f, 0.0f);
    // Half a circle in 0.5 s.
    for (int frame = 0; frame <= 30; ++frame) {
        // Frames 0 to 30 turn the angle from 0 to pi: the box starts at x = 1.8, passes x = 0 and
        // z = 2.5 at frame 15, and ends at x = -1.8.
        float a = Mathf::PI * static_cast<float>(frame) / 30.0f;
        hammer->transform()->SetPosition({std::cos(a) * 1.8f, 1.0f, std::sin(a) * 2.5f});
        hammer->transform()->SetEulerAngles({0, -a * Mathf::Rad2Deg, 45});
        // One step for each position lets the trail record the path; moving without stepping would
        // leave it only the last point.
        Step();
    }
    EXPECT_GT(trail->PositionCount(), 10);
    ExpectMatchesReference(Capture(), "trail");
}

TEST_F(ScreenshotTest, PropertyBlockOverridesOneRenderer) {
    if (!StartGraphics()) return;
    TestScene scene;
    Stage(scene);
    CreateCamera({0, 5, -8}, {0, 0.5f, 0})->clearFlags = CameraClearFlags::SolidColor;

    Material* shared = scene.Lit(Color(0.92f, 0.92f, 0.9f));
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 3; ++i) {
        // The boxes stand at x = -1.5, 0 and 1.5 and share one material. The first gets no block
        // and serves as the comparison.
        GameObject* box = TestScene::Part(PrimitiveType::Box, shared, nullptr, {-1.5f + 1.5f * i, 0.5f, 0},
                                          {0.9f, 0.9f, 0.9f}, {0, 30, 0});
        boxes.push_back(box->GetComponent<MeshRenderer>());
    }
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color(0.95f, 0.3f, 0.25f));
    boxes[1]->SetPropertyBlock(block);
    // The block is cleared and filled again after the middle box received it. That box must keep
    // its red, so this relies on the renderer holding its own copy.
    block.Clear();
    // The other name for the main color; both names must override it.
    block.SetColor("_Color", Color(0.25f, 0.5f, 0.95f));
    boxes[2]->SetPropertyBlock(block);
    Step(2);

    EXPECT_EQ(shared->MainColor(), Color(0.92f, 0.92f, 0.9f));
    Image frame = Capture();
    ExpectMatchesReference(frame, "property_block");
    // The middle box is red and the left one is not.
    int y = frame.Height() / 2;
    uint32_t middle = frame.GetPixel(frame.Width() / 2, y);
    // Pixels are packed as 0xRRGGBBAA, so this compares red with green. The override has 0.95
    // against 0.3, while the shared material has 0.92 in both.
    EXPECT_GT(middle >> 24, (middle >> 16) & 0xFF);
}

TEST_F(ScreenshotTest, SpritesAndRadialCone) {
    if (!StartGraphics()) return;
    TestScene scene;
    Stage(scene);
    CreateCamera({0, 6, -5}, {0, 0, 0.5f})->clearFlags = CameraClearFlags::SolidColor;

    // A round sprite image: white disc with a soft rim.
    auto disc = std::make_shared<Image>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Distance from the image center in units of the radius, 32 pixels. A pixel at the
            // middle of the left edge has about 0.984, which lies in the rim between 0.92 and 1
            // and gives an alpha of 49.
            float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
            uint32_t alpha =
                d < 0.92f ? 255u : (d < 1.0f ? static_cast<uint32_t>((1.0f - d) / 0.08f * 255.0f) : 0u);
            disc->SetPixel(x, y, 0xFFFFFF00u | alpha);
        }
    }
    auto discSprite = Sprite::Create(disc, 64.0f);

    // A cone of 90 degrees lying on the floor, as the framework's cone shape sets it.
    GameObject* coneObject = Create("Cone");
    // Slightly above the floor at y = 0, so the two surfaces do not lie in one plane and flicker
    // against each other.
    coneObject->transform()->SetPosition({0, 0.02f, 0});
    coneObject->transform()->SetEulerAngles({90, 0, 90});
    // The disc is 64 pixels at 64 per unit, so one unit wide, and this makes it four.
    coneObject->transform()->SetLocalScale({4, 4, 1});
    auto* cone = coneObject->AddComponent<SpriteRenderer>();
    cone->sprite = discSprite.get();
    auto coneMaterial = Material::Create(MaterialKind::RadialCone, Color(1.0f, 0.35f, 0.3f, 0.6f));
    cone->SetSharedMaterial(coneMaterial.get());
    MaterialPropertyBlock block;
    block.SetFloat("_Angle", 180.0f);
    // Each arc is 180 - 45 = 135, with 45 being half the cone. Together they take 270 of 360
    // degrees and leave the 90 that is drawn.
    block.SetFloat("_Arc1", 180.0f - 45.0f);
    block.SetFloat("_Arc2", 180.0f - 45.0f);
    cone->SetPropertyBlock(block);

    // Two standing sprites, one flipped, tinted.
    auto arrowImage = std::make_shared<Image>(32, 32, 0x00000000u);
    // Row 16 is filled across all 32 pixels, row 8 up to x = 16 and row 0 not at all, which makes
    // a triangle pointing right. Its lack of left-right symmetry is what makes flipX visible.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (x < 32 - std::abs(y - 16) * 2) arrowImage->SetPixel(x, y, 0xFFFFFFFFu);
    auto arrow = Sprite::Create(arrowImage, 32.0f);
    for (int i = 0; i < 2; ++i) {
        GameObject* s = Create("Arrow");
        s->transform()->SetPosition({i == 0 ? -1.4f : 1.4f, 0.8f, 2.2f});
        s->transform()->SetEulerAngles({30, 0, 0});
        auto* sr = s->AddComponent<SpriteRenderer>();
        sr->sprite = arrow.get();
        sr->color = i == 0 ? Color(0.3f, 0.9f, 0.5f) : Color(1.0f, 0.85f, 0.2f);
        sr->flipX = i == 1;
    }
    Step(2);
    ExpectMatchesReference(Capture(), "sprites_cone");
}

TEST_F(ScreenshotTest, WorldTextPopups) {
    if (!StartGraphics()) return;
    TestScene scene;
    scene.Build();
    CreateCamera({0, 11, -9}, {0, 0, 6});

    // Returns the component so that a caller can change what the parameters do not cover, as the
    // fading and the two-line text do below.
    auto popup = [&](const char* text, const Vector3& at, float size, const Color& color, bool bold) {
        GameObject* object = Create("Popup");
        object->transform()->SetPosition(at);
        auto* tr = object->AddComponent<TextRenderer>();
        tr->text = text;
        tr->size = size;
        tr->color = color;
        tr->bold = bold;
        tr->outlineWidth = 0.08f;
        tr->outlineColor = Color(0.1f, 0.08f, 0.12f, 1.0f);
        return tr;
    };
    // Damage numbers over the enemies (the second one a critical hit), a coin popup over the coins.
    popup("-12", {-2.0f, 2.9f, 8}, 0.8f, Color::White(), true);
    popup("-36!", {1.8f, 3.1f, 10}, 1.1f, Color(1.0f, 0.55f, 0.2f), true);
    popup("+5", {0.5f, 1.6f, 4.5f}, 0.7f, Color(1.0f, 0.85f, 0.25f), true);
    // Half faded, as a popup is near the end of its life.
    TextRenderer* fading = popup("-3", {0.2f, 3.3f, 13}, 0.6f, Color::White(), true);
    // Only the text color is halved; the outline color keeps its own alpha of 1, so the picture
    // also records how the two combine.
    fading->color.a = 0.5f;
    // A label lying on the ground in front of the player, hidden where things stand on it.
    GameObject* label = Create("Lane label");
    label->transform()->SetPosition({0, 0.02f, 2.2f});
    label->transform()->SetEulerAngles({90, 0, 0});
    auto* lane = label->AddComponent<TextRenderer>();
    lane->text = "LEVEL 3";
    lane->size = 0.9f;
    // Fixed facing keeps the rotation set above, so the text stays flat on the ground.
    lane->facing = TextFacing::Fixed;
    lane->depthTest = true;
    lane->color = Color(1, 1, 1, 0.75f);
    lane->bold = true;
    // Regular weight, two lines, left aligned beside the lane.
    TextRenderer* note = popup("Wave 2\n3 left", {2.4f, 1.2f, 6.5f}, 0.45f, Color(0.9f, 0.95f, 1.0f), false);
    note->alignment = TextAnchor::LowerLeft;
    // Takes back the outline that the helper gave it, so text without an outline is also in the
    // picture.
    note->outlineWidth = 0.0f;
    Step(2);
    ExpectMatchesReference(Capture(), "world_text");
}

} // namespace
} // namespace Tallowmere::Testing
