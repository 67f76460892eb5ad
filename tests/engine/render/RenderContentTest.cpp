// Rendering authored as content: cameras, lights, renderers, materials, sprites, particle systems and the
// scene's render settings load from JSON and behave like the ones built in code (headless).

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

// The bytes of a PNG file of a width x height image of one colour.
std::string PngBytes(int width, int height, uint32_t rgba) {
    namespace fs = std::filesystem;
    // Test cases run in parallel processes: a file of this process's own.
    fs::path path =
        fs::temp_directory_path() / ("render-content-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(width) + "x" + std::to_string(height) + ".png");
    // The image is written to a real file and read back, so the bytes handed to the memory files
    // come from the engine's own PNG writer.
    Image image(width, height, rgba);
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and this
    // one returns the bytes.
    EXPECT_TRUE(image.SavePng(path.string()));
    // Binary mode and stream buffer iterators take the bytes as they are; formatted reading would
    // skip whitespace bytes and damage the image.
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The bytes are already in memory, so the file can go, and no later run finds it.
    fs::remove(path);
    return bytes;
}

// Each case adds JSON files to an in-memory file set, calls Open to put a content library over
// them, and then loads by path as a game would. Files go in before Open throughout. The
// constructor supplies what the cases share: a red Unlit material and a 4 x 2 wood image. A new
// fixture is built for each case, so when several cases run in one process the global registry
// sees the same registrations again.
class RenderContentTest : public RenderFixture {
protected:
    RenderContentTest() {
        RegisterRenderTypes(TypeRegistry::Global());
        RegisterAnimationTypes(TypeRegistry::Global());
        files = std::make_shared<MemoryContentFiles>();
        files->Add("materials/red.json",
                   R"({"asset": {"$type": "Material", "kind": "Unlit", "color": "#FF0000",
            "floats": {"_Smoothness": 0.3}, "colors": {"_RimColor": [0, 0, 1]}}})");
        files->Add("textures/wood.png", PngBytes(4, 2, 0x996633FF));
    }
    // This body runs before the base destructor takes the world down, so the library goes while
    // the renderers still exist. They have to cope with that, which the shared material case
    // checks.
    ~RenderContentTest() override { ContentLibrary::SetMain(nullptr); }

    // Each call installs a new library over the same file set and replaces the former one. Raw
    // asset pointers taken from the former library must not be used afterwards.
    void Open() { ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files)); }

    // Instantiates the JSON as a template and returns the text of the ContentError. When nothing
    // is thrown the result is "(no problem)", which contains none of the expected fragments, so
    // the calling check fails with readable output. Other exception types are not caught and reach
    // the test framework.
    std::string ProblemsOf(const std::string& json) {
        files->Add("bad.json", json);
        Open();
        try {
            InstantiateTemplate("bad.json");
        } catch (const ContentError& e) {
            return e.what();
        }
        return "(no problem)";
    }

    std::shared_ptr<MemoryContentFiles> files;
};

// The camera stands at z = -10 without rotation. The sphere at the origin is 10 units in front of
// it and the box at z = -30 is 20 units behind it. Both distances are below the far plane of 100,
// so direction alone decides which one is seen.
TEST_F(RenderContentTest, AnAuthoredCameraSeesTheAuthoredMeshInFrontOfItOnly) {
    files->Add("scene.json", R"({"scene": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"$type": "Camera", "fieldOfView": 50, "farClipPlane": 100, "clearFlags": "SolidColor",
                         "backgroundColor": "#203040", "cullingMask": "Everything"}]},
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"$type": "Light", "intensity": 1.2, "shadows": "Hard", "color": [1, 0.9, 0.8]}]},
        {"name": "Ahead", "components": [{"$type": "MeshRenderer", "mesh": "Sphere",
                                          "sharedMaterial": "materials/red.json", "castShadows": false}]},
        {"name": "Behind", "position": [0, 0, -30],
         "components": [{"$type": "MeshRenderer", "mesh": "Box", "sharedMaterial": "materials/red.json"}]}]})");
    Open();
    LoadScene("scene.json");
    Camera* camera = Camera::Main();
    // A missing camera ends the test here, before the pointer is used.
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    auto* sun = GameObject::Find("Sun")->GetComponent<Light>();
    EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
    EXPECT_EQ(sun->shadows, LightShadows::Hard);
    auto* ahead = GameObject::Find("Ahead")->GetComponent<MeshRenderer>();
    auto* behind = GameObject::Find("Behind")->GetComponent<MeshRenderer>();
    // A primitive given by name resolves to the same shared mesh that code gets, so comparing
    // pointers is enough.
    EXPECT_EQ(ahead->SharedMesh(), Mesh::Primitive(PrimitiveType::Sphere));
    EXPECT_FALSE(ahead->castShadows);
    // One frame has to run before visibility is read, since the flags reflect what the cameras
    // saw.
    Step();
    EXPECT_TRUE(ahead->IsVisible());
    EXPECT_FALSE(behind->IsVisible());
}

// Sharing is checked three ways: between siblings of one instance, between two instances of the
// template, and against a direct load by path. All of them must give the same pointer, so a change
// to the material reaches all its users.
TEST_F(RenderContentTest, AnAuthoredMaterialIsOneInstanceSharedByItsRenderers) {
    files->Add("materials/wood.json",
               R"({"asset": {"$type": "Material", "kind": "Particle", "blend": "Additive",
        "texture": "textures/wood.png"}})");
    files->Add("pair.json", R"({"template": {"name": "Pair", "children": [
        {"name": "A", "components": [{"$type": "MeshRenderer", "mesh": "Box", "sharedMaterial": "materials/red.json"}]},
        {"name": "B", "components": [{"$type": "MeshRenderer", "mesh": "Box", "sharedMaterial": "materials/red.json"}]},
        {"name": "C", "components": [{"$type": "MeshRenderer", "sharedMaterial": "materials/wood.json"}]}]}})");
    Open();
    GameObject* pair = InstantiateTemplate("pair.json");
    // The second instance shows that instantiating again does not make a second material.
    GameObject* again = InstantiateTemplate("pair.json");
    Material* a = pair->transform()->Find("A")->gameObject()->GetComponent<MeshRenderer>()->SharedMaterial();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, pair->transform()->Find("B")->gameObject()->GetComponent<MeshRenderer>()->SharedMaterial());
    EXPECT_EQ(a, again->transform()->Find("A")->gameObject()->GetComponent<MeshRenderer>()->SharedMaterial());
    EXPECT_EQ(a, LoadAsset<Material>("materials/red.json"));
    EXPECT_EQ(a->Kind(), MaterialKind::Unlit);
    EXPECT_EQ(a->MainColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(a->GetFloat("_Smoothness"), 0.3f);
    // The file gives three components, [0, 0, 1]; the missing alpha is read as 1.
    EXPECT_EQ(a->GetColor("_RimColor"), Color(0, 0, 1, 1));

    Material* wood = LoadAsset<Material>("materials/wood.json");
    EXPECT_EQ(wood->Blend(), BlendMode::Additive) << "the kind first, then its blending";
    ASSERT_NE(wood->Texture(), nullptr);
    EXPECT_EQ(wood->Texture()->Width(), 4);
    // Pixels are packed as 0xRRGGBBAA. The value equals the one given to PngBytes, so all four
    // channels survive being written and decoded.
    EXPECT_EQ(wood->Texture()->GetPixel(1, 1), 0x996633FFu);

    // A clone is a material of its own with the same values.
    std::unique_ptr<Material> copy = CloneAsset(*a);
    // The caller owns the clone through its unique_ptr, so unlike a it does not depend on the
    // library.
    EXPECT_NE(copy.get(), a);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Smoothness"), 0.3f);
    EXPECT_EQ(copy->GetColor("_RimColor"), Color(0, 0, 1, 1));

    // The library goes: the renderers draw with the default material instead of a dangling one.
    ContentLibrary::SetMain(nullptr);
    // From here a and wood must not be dereferenced, as their owner is gone. The renderer is
    // looked up again through the scene, which still lives.
    auto* renderer = pair->transform()->Find("A")->gameObject()->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterial(), nullptr);
    // The default is asked for by the kind of the effective material itself, so the check holds
    // whichever kind a mesh renderer falls back to.
    EXPECT_EQ(renderer->EffectiveMaterial(), Material::Default(renderer->EffectiveMaterial()->Kind()));
    // No check follows: the point is that a whole frame runs with renderers whose material has
    // gone.
    Step();
}

// A property block overrides values for one renderer without changing the material it shares. The
// first half reads a block from JSON, the second sets one in code and instantiates a copy.
TEST_F(RenderContentTest, PropertyBlocksAreAuthoredAndCopiedWithTheirRenderer) {
    files->Add("tinted.json", R"({"template": {"name": "Tinted", "components": [
        {"$type": "SpriteRenderer", "sharedMaterial": "materials/red.json",
         "propertyBlock": {"colors": {"_Color": "#00FF00"}, "floats": {"_Angle": 90, "_Arc1": 45}}}]}})");
    Open();
    auto* tinted = InstantiateTemplate("tinted.json")->GetComponent<SpriteRenderer>();
    // The material is red and the block says #00FF00, so green shows that the block wins over the
    // material.
    EXPECT_EQ(tinted->ResolvedColor(), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(tinted->ResolvedFloat(MaterialPropertyBlock::PropertyToId("_Arc1")), 45.0f);
    EXPECT_EQ(tinted->SharedMaterial()->MainColor(), Color(1, 0, 0, 1)) << "the shared material is untouched";

    // A renderer given a block in code keeps it in its copies.
    GameObject* made = MeshRenderer::CreatePrimitive(PrimitiveType::Cone);
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color(0, 0, 1, 1));
    block.SetFloat("_Custom", 2.0f);
    made->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    auto* copy = Instantiate(made)->GetComponent<MeshRenderer>();
    // Blocks compare by content, so this covers both the color and the float in one check.
    EXPECT_EQ(copy->PropertyBlock(), block);
    // The copy points to the same primitive mesh and does not get a duplicate of it.
    EXPECT_EQ(copy->SharedMesh(), Mesh::Primitive(PrimitiveType::Cone));
}

// Two instances ask for a mesh by the same parameters and must receive one object, so repeated
// props do not each build their own geometry.
TEST_F(RenderContentTest, ProceduralMeshesOfOneDescriptionAreOneMesh) {
    files->Add("rock.json", R"({"template": {"name": "Rock", "components": [
        {"$type": "MeshRenderer", "mesh": {"primitive": "Sphere", "radius": 0.8, "segments": 6, "rings": 4}}]}})");
    Open();
    auto* a = InstantiateTemplate("rock.json")->GetComponent<MeshRenderer>();
    auto* b = InstantiateTemplate("rock.json")->GetComponent<MeshRenderer>();
    // Without this check two null meshes would compare equal on the next line and the test would
    // pass without proving anything.
    ASSERT_NE(a->SharedMesh(), nullptr);
    EXPECT_EQ(a->SharedMesh(), b->SharedMesh());
    EXPECT_NE(a->SharedMesh(), Mesh::Primitive(PrimitiveType::Sphere));
    // Six segments and four rings give a coarser sphere than the stock one, which shows that the
    // parameters were used and not just the primitive's name.
    EXPECT_LT(a->SharedMesh()->TriangleCount(), Mesh::Primitive(PrimitiveType::Sphere)->TriangleCount());
    // Extents are half sizes: a radius of 0.8 gives 0.8 here, not the full height of 1.6.
    EXPECT_NEAR(a->SharedMesh()->Bounds().extents.y, 0.8f, 1e-3f);
}

// One file holds three sprites, each addressed as path#id: one cut from a PNG and two drawn from a
// shape description.
TEST_F(RenderContentTest, SpritesComeFromPngFilesOrGeneratedShapes) {
    files->Add("sprites.json", R"({"assets": [
        {"$id": "wood", "$type": "Sprite", "texture": "textures/wood.png", "pixelsPerUnit": 2, "pivot": [0, 0]},
        {"$id": "button", "$type": "Sprite", "shape": {"kind": "RoundedRectangle", "radius": 10}},
        {"$id": "dot", "$type": "Sprite", "shape": {"kind": "Circle", "size": 16}, "border": [1, 1, 1, 1]}]})");
    files->Add("sign.json", R"({"template": {"name": "Sign", "components": [
        {"$type": "SpriteRenderer", "sprite": "sprites.json#wood", "color": "#FFFFFF80", "flipX": true}]}})");
    Open();
    auto* wood = LoadAsset<Sprite>("sprites.json#wood");
    EXPECT_FLOAT_EQ(wood->rect.width, 4.0f) << "no rectangle: the whole image";
    EXPECT_FLOAT_EQ(wood->rect.height, 2.0f);
    // The size is pixels divided by pixelsPerUnit: 4 / 2 = 2 wide and 2 / 2 = 1 high.
    EXPECT_EQ(wood->WorldSize(), Vector2(2, 1));
    auto* button = LoadAsset<Sprite>("sprites.json#button");
    ASSERT_NE(button->texture, nullptr);
    // With a border of 11 on each side, 22 of the 24 pixels belong to the corners and 2 are left
    // in the middle to stretch.
    EXPECT_EQ(button->texture->Width(), 24);
    EXPECT_EQ(button->border, Vector4(11.0f)) << "a rounded rectangle keeps its corners when sliced";
    // A border written in the file is also used for a generated shape.
    EXPECT_EQ(LoadAsset<Sprite>("sprites.json#dot")->border, Vector4(1.0f));
    auto* sign = InstantiateTemplate("sign.json")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sign->sprite.Get(), wood);
    EXPECT_TRUE(sign->flipX);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(sign->color.a, 128.0f / 255.0f, 1e-6f);
}

// The fields are first compared as read, then the system is run, so a field that loads but has no
// effect on the burst would still show.
TEST_F(RenderContentTest, AnAuthoredBurstEmitsWithEveryModuleRead) {
    files->Add("fx/burst.json", R"({"template": {"name": "Burst", "components": [
        {"$type": "ParticleSystem", "looping": false, "duration": 0.5, "rateOverTime": 0, "maxParticles": 100,
         "bursts": [{"time": 0, "count": 12}], "startSpeed": [3, 6], "startLifetime": 0.4,
         "startSize": {"min": 0.1, "max": 0.2}, "shape": "Sphere", "shapeRadius": 0.2, "gravityModifier": 1,
         "simulationSpace": "World", "useAutoRandomSeed": false, "randomSeed": 7,
         "sizeOverLifetimeEnabled": true, "sizeOverLifetime": [[0, 1], [1, 0]],
         "colorOverLifetimeEnabled": true,
         "colorOverLifetime": {"keys": [{"time": 1, "color": "#FFFFFF00"}, {"time": 0, "color": "#FFFF00"}]},
         "sharedMaterial": "materials/red.json"},
        {"$type": "TrailRenderer", "time": 0.3, "startWidth": 0.2, "endColor": [1, 1, 1, 0], "emitting": false},
        {"$type": "TextRenderer", "text": "+5", "size": 0.8, "bold": true, "alignment": "LowerCenter",
         "facing": "Fixed", "outlineWidth": 0.1}]}})");
    Open();
    GameObject* burst = InstantiateTemplate("fx/burst.json");
    auto* ps = burst->GetComponent<ParticleSystem>();
    // Ranges have three spellings: [3, 6] is min and max, the single number 0.4 sets both ends to
    // 0.4, and startSize names its ends in an object.
    EXPECT_FLOAT_EQ(ps->startSpeed.min, 3.0f);
    EXPECT_FLOAT_EQ(ps->startSpeed.max, 6.0f);
    EXPECT_FLOAT_EQ(ps->startLifetime.min, 0.4f);
    EXPECT_FLOAT_EQ(ps->startLifetime.max, 0.4f);
    EXPECT_FLOAT_EQ(ps->startSize.max, 0.2f);
    EXPECT_EQ(ps->shape, ParticleSystem::Shape::Sphere);
    // The size is asserted first because the next line indexes the list. The file lists the key at
    // time 1 before the one at time 0, so finding 0 in front proves the sorting.
    ASSERT_EQ(ps->colorOverLifetime.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(ps->colorOverLifetime.Keys()[0].time, 0.0f) << "keys are kept in time order";
    // The curve runs from 1 at time 0 to 0 at time 1, so halfway it gives 0.5.
    EXPECT_FLOAT_EQ(ps->sizeOverLifetime.Evaluate(0.5f), 0.5f);
    Step();
    // The rate is 0, so all particles come from the burst of 12 at time 0, and a lifetime of 0.4 s
    // keeps them alive past the first step.
    EXPECT_EQ(ps->ParticleCount(), 12);
    // One second is longer than both the 0.5 s duration and the 0.4 s lifetime. As the system does
    // not loop, it ends with no particles and stops itself.
    StepSeconds(1.0);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    auto* trail = burst->GetComponent<TrailRenderer>();
    EXPECT_FLOAT_EQ(trail->startWidth, 0.2f);
    EXPECT_FALSE(trail->emitting);
    auto* text = burst->GetComponent<TextRenderer>();
    EXPECT_EQ(text->text, "+5");
    EXPECT_EQ(text->facing, TextFacing::Fixed);
    EXPECT_TRUE(text->bold);
    // Authored methods serve event lists and animation events.
    EXPECT_TRUE(CallMethod(ps, "Play"));
    // The system had stopped by itself above, so playing again can only come from the call by
    // name.
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(CallMethod(ps, "Emit", 3));
    // At least 3 and not exactly 3, because the restarted system may add particles of its own
    // burst.
    EXPECT_GE(ps->ParticleCount(), 3);
}

// The component applies its settings while the template is instantiated; no step is needed before
// reading them. They are global state, which the base fixture resets before and after each case so
// that no fog or sky reaches the next one.
TEST_F(RenderContentTest, SceneRenderSettingsMakeTheirSkyAndAmbientCurrent) {
    files->Add("materials/sky.json", R"({"asset": {"$type": "Material", "kind": "Sky",
        "colors": {"_TopColor": "#3366CC", "_HorizonColor": "#DDEEFF", "_BottomColor": "#555566"},
        "floats": {"_Exponent": 1.5}}})");
    files->Add("level.json", R"({"template": {"name": "Level", "components": [{"$type": "SceneRenderSettings",
        "settings": {"skybox": "materials/sky.json", "ambientSkyColor": "#102030", "fog": true, "fogEnd": 80,
                     "shadowDistance": 25}}]}})");
    Open();
    InstantiateTemplate("level.json");
    const RenderSettings& now = RenderSettings::Current();
    ASSERT_NE(RenderSettings::Skybox(), nullptr);
    // The current sky is the library's own material, not a copy.
    EXPECT_EQ(RenderSettings::Skybox(), LoadAsset<Material>("materials/sky.json"));
    EXPECT_FLOAT_EQ(RenderSettings::Skybox()->GetFloat("_Exponent"), 1.5f);
    EXPECT_TRUE(now.fog);
    EXPECT_FLOAT_EQ(now.fogEnd, 80.0f);
    EXPECT_FLOAT_EQ(now.shadowDistance, 25.0f);
    // Green is the second byte of #102030: 0x20 is 32, and 32 / 255 is about 0.125.
    EXPECT_NEAR(now.ambientSkyColor.g, 0x20 / 255.0f, 1e-6f);
}

// The first curve has no path and drives the animated object itself; the second reaches a child
// through its path and a single color channel through ".r".
TEST_F(RenderContentTest, AnAuthoredClipAnimatesRegisteredRenderSettings) {
    files->Add("anim/flash.json", R"({"asset": {"$type": "AnimationClip", "curves": [
        {"type": "Light", "property": "intensity", "curve": [[0, 1], [1, 3]]},
        {"path": "Label", "type": "TextRenderer", "property": "outlineColor.r", "curve": [[0, 0], [1, 1]]}]}})");
    files->Add("anim/flash-controller.json", R"({"asset": {"$type": "AnimatorController",
        "states": [{"name": "Flash", "clip": "anim/flash.json"}]}})");
    files->Add("lamp.json", R"({"template": {"name": "Lamp", "components": [
        {"$type": "Light"}, {"$type": "Animator", "controller": "anim/flash-controller.json"}],
        "children": [{"name": "Label", "components": [{"$type": "TextRenderer", "text": "hot"}]}]}})");
    Open();
    GameObject* lamp = InstantiateTemplate("lamp.json");
    auto* animator = lamp->GetComponent<Animator>();
    animator->Evaluate(0.0f);
    // Half a second after the start both curves are halfway: intensity goes from 1 to 3 and reads
    // 2, the red channel goes from 0 to 1 and reads 0.5.
    animator->Evaluate(0.5f);
    EXPECT_NEAR(lamp->GetComponent<Light>()->intensity, 2.0f, 1e-4f);
    EXPECT_NEAR(lamp->transform()->Find("Label")->gameObject()->GetComponent<TextRenderer>()->outlineColor.r,
                0.5f, 1e-4f);
    // A curve whose object, type or property is not found would be counted here instead of failing
    // loudly, so zero proves that both were bound.
    EXPECT_EQ(animator->UnboundCurveCount(), 0);
}

TEST_F(RenderContentTest, BadRenderFieldsAreProblemsOfTheContent) {
    // A component's JSON and a fragment that the reported problem must contain. Fragments leave
    // the rest of the wording free to change.
    struct Case {
        const char* component;
        const char* expected;
    };
    // The cases cover unknown names, missing and misspelled fields, wrong value types, and
    // references that do not resolve or have the wrong type. The last path climbs above the
    // content root.
    const Case cases[] = {
        {R"({"$type": "MeshRenderer", "mesh": "Dodecahedron"})", "one of Box, Sphere"},
        {R"({"$type": "MeshRenderer", "mesh": {"radius": 2}})", "missing the required field 'primitive'"},
        {R"({"$type": "MeshRenderer", "sharedMaterial": "materials/none.json"})", "cannot be loaded"},
        {R"({"$type": "ParticleSystem", "startSpeed": "fast"})", "a number, [min, max]"},
        {R"({"$type": "ParticleSystem", "startSize": {"low": 1}})", "unknown field 'low' of a range"},
        {R"({"$type": "Camera", "clearFlags": "Sky"})", "one of Skybox, SolidColor"},
        {R"({"$type": "MeshRenderer", "propertyBlock": {"colours": {}}})",
         "unknown field 'colours' of a property block"},
        {R"({"$type": "MeshRenderer", "propertyBlock": {"floats": {"_Angle": "wide"}}})",
         "floats/_Angle: expected a number"},
        {R"({"$type": "TextRenderer", "font": "fonts/none.ttf"})", "cannot be read"},
        {R"({"$type": "TextRenderer", "font": "textures/wood.png"})", "cannot be read as a TrueType font"},
        {R"({"$type": "SpriteRenderer", "sprite": "materials/red.json"})",
         "expected a reference to a Sprite"},
        {R"({"$type": "SceneRenderSettings", "settings": {"skybox": "textures/../../x.json"}})", "refused"},
    };
    for (const Case& c : cases) {
        // The component is placed in a minimal template, and each case gets its own library
        // through ProblemsOf.
        std::string problems =
            ProblemsOf(std::string(R"({"template": {"name": "Bad", "components": [)") + c.component + "]}}");
        // A failed case does not stop the loop; the component is printed to tell which one it was.
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.component << "\n" << problems;
    }
    // Three broken assets share one file. Only the first is asked for below, yet the error must
    // name the problems of all three, so an author sees them together.
    files->Add("bad-assets.json", R"({"assets": [
        {"$id": "missing", "$type": "Material", "texture": "textures/none.png"},
        {"$id": "notpng", "$type": "Material", "texture": "materials/red.json"},
        {"$id": "both", "$type": "Sprite", "texture": "textures/wood.png", "shape": {"kind": "Circle"}}]})");
    Open();
    try {
        LoadAsset("bad-assets.json#missing");
        // Without this line a load that succeeds would skip the catch block and the test would
        // pass unchecked.
        ADD_FAILURE() << "the load did not fail";
    } catch (const ContentError& e) {
        std::string problems = e.what();
        EXPECT_NE(problems.find("the image 'textures/none.png' cannot be read"), std::string::npos)
            << problems;
        // This file exists but holds JSON, so it reaches the PNG decoder and gets a different
        // message from the missing image.
        EXPECT_NE(problems.find("cannot read PNG 'materials/red.json'"), std::string::npos) << problems;
        EXPECT_NE(problems.find("a texture or a shape, not both"), std::string::npos) << problems;
    }
}

// A registry of its own is used, since the global one also holds the animation types, which could
// hide a gap in the render types.
TEST_F(RenderContentTest, TheRegistrationIsComplete) {
    TypeRegistry types;
    RegisterRenderTypes(types);
    EXPECT_TRUE(types.CheckComplete().empty());
}

} // namespace
} // namespace Tallowmere::Testing
