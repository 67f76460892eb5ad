// Clips drive the presentation layer's registered properties: UI alpha, colours and fill, renderer
// material colours through property blocks, sprite and world-text colours.

#include "engine/ui/PresentationAnimatedProperties.h"
#include "engine/animation/AnimationClipBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "tests/engine/ui/UITestFixture.h"

#include <functional>
#include <memory>

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;
using B = AnimationClipBuilder;

// Checks that animation curves reach presentation values by their registered type and property
// names. Each test hangs a target under a root object, plays a clip through an Animator on that
// root, steps time, and reads the value back from the component itself. Registration happens in
// the constructor, before any clip can look up a property, and the canvas and material made there
// serve as parent and shared colour source for the rigs. The three tests cover binding by name,
// clamping and property blocks, and two names sharing one blended value.
class PresentationAnimatedPropertiesTest : public UIFixture {
protected:
    PresentationAnimatedPropertiesTest() {
        RegisterPresentationAnimatedProperties();
        RegisterPresentationAnimatedProperties(); // a second call changes nothing
        canvas = MakeCanvas(false);
        // Each channel differs, and the tests compare against these numbers to tell an animated
        // colour from the material's own.
        material = Material::Create(MaterialKind::Lit, Color(0.2f, 0.4f, 0.6f, 1.0f));
    }

    // An animator on a root object above the target, playing one clip.
    Animator* Play(std::shared_ptr<AnimationClip> clip, GameObject* root) {
        // With a single state and no parameters, the clip starts playing without a trigger.
        auto controller = AnimatorControllerBuilder("Rig").State("Play", std::move(clip)).Build();
        auto* animator = root->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }

    Canvas* canvas = nullptr;
    std::shared_ptr<Material> material;
};

TEST_F(PresentationAnimatedPropertiesTest, AClipDrivesEachRegisteredProperty) {
    // One row: the type and property strings as a clip would spell them, and the component they
    // must reach. Rows that need no material ignore the second argument of make.
    struct Case {
        const char* type;
        const char* property;
        // Adds the component to the target and returns a reader of the animated value.
        std::function<std::function<float()>(GameObject*, Material*)> make;
    };
    // Several rows reach one component under two spellings, such as UIImage color and Image
    // m_Color, or CanvasGroup alpha and m_Alpha. A newly registered property or alias needs its
    // own row here to be covered.
    const Case cases[] = {
        {"CanvasGroup", "alpha",
         [](GameObject* o, Material*) {
             auto* g = o->AddComponent<CanvasGroup>();
             // The reader captures a plain component pointer, so it may be called only while this
             // row's rig exists.
             return std::function<float()>([g] { return g->Alpha(); });
         }},
        {"CanvasGroup", "m_Alpha",
         [](GameObject* o, Material*) {
             auto* g = o->AddComponent<CanvasGroup>();
             return std::function<float()>([g] { return g->Alpha(); });
         }},
        {"UIImage", "color.a",
         [](GameObject* o, Material*) {
             auto* i = o->AddComponent<UIImage>();
             return std::function<float()>([i] { return i->color.a; });
         }},
        {"Image", "m_Color.g",
         [](GameObject* o, Material*) {
             auto* i = o->AddComponent<UIImage>();
             return std::function<float()>([i] { return i->color.g; });
         }},
        {"UIImage", "fillAmount",
         [](GameObject* o, Material*) {
             auto* i = o->AddComponent<UIImage>();
             return std::function<float()>([i] { return i->FillAmount(); });
         }},
        {"Image", "m_FillAmount",
         [](GameObject* o, Material*) {
             auto* i = o->AddComponent<UIImage>();
             return std::function<float()>([i] { return i->FillAmount(); });
         }},
        {"UIText", "color.r",
         [](GameObject* o, Material*) {
             auto* t = o->AddComponent<UIText>();
             return std::function<float()>([t] { return t->color.r; });
         }},
        {"Text", "m_Color.b",
         [](GameObject* o, Material*) {
             auto* t = o->AddComponent<UIText>();
             return std::function<float()>([t] { return t->color.b; });
         }},
        {"MeshRenderer", "material._Color.g",
         [](GameObject* o, Material* shared) {
             auto* r = o->AddComponent<MeshRenderer>();
             r->SetSharedMaterial(shared);
             // The curve says _Color but the reader looks up _BaseColor, so this row passes only
             // if the animated value is stored under the _BaseColor name.
             return std::function<float()>([r] { return r->PropertyBlock().GetColor("_BaseColor").g; });
         }},
        {"Renderer", "material._BaseColor.a",
         [](GameObject* o, Material* shared) {
             auto* r = o->AddComponent<MeshRenderer>();
             r->SetSharedMaterial(shared);
             // Reads the colour after block and material are combined. The material's alpha is 1,
             // so a value near 0.5 has to come from the curve.
             return std::function<float()>([r] { return r->ResolvedColor().a; });
         }},
        {"SpriteRenderer", "color.a",
         [](GameObject* o, Material*) {
             auto* s = o->AddComponent<SpriteRenderer>();
             return std::function<float()>([s] { return s->color.a; });
         }},
        {"SpriteRenderer", "material._Color.r",
         [](GameObject* o, Material*) {
             auto* s = o->AddComponent<SpriteRenderer>();
             return std::function<float()>([s] { return s->ResolvedColor().r; });
         }},
        {"TextRenderer", "m_Color.a",
         [](GameObject* o, Material*) {
             auto* t = o->AddComponent<TextRenderer>();
             return std::function<float()>([t] { return t->color.a; });
         }},
    };
    for (const Case& c : cases) {
        // Adds a name such as Image.m_Color.g to a failure, since all rows share the same
        // expectations.
        SCOPED_TRACE(std::string(c.type) + "." + c.property);
        GameObject* root = Create("Rig", canvas->transform());
        // The object's name must match the path "Target" in the clip, which is resolved from the
        // animator's object, the root.
        GameObject* target = UIFactory::CreateElement("Target", root->transform())->gameObject();
        std::function<float()> read = c.make(target, material.get());
        // 0 to 1 over a second, then held; the fill is stored clamped.
        Animator* animator =
            Play(B("Fade").Property("Target", c.type, c.property, B::Linear({{0, 0}, {1, 1}})).Build(), root);
        // The line from 0 to 1 gives 0.5 after half a second. At that slope the tolerance of 0.03
        // allows for 0.03 seconds of difference in timing.
        StepSeconds(0.5);
        EXPECT_NEAR(read(), 0.5f, 0.03f);
        // Separates a name that failed to bind from a property that bound but received a wrong
        // value.
        EXPECT_EQ(animator->UnboundCurveCount(), 0);
        Object::Destroy(root);
        // Lets the destruction go through before the next row creates another object called Rig.
        Step();
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST_F(PresentationAnimatedPropertiesTest, FillAmountStaysClampedAndTheSharedMaterialUntouched) {
    GameObject* root = Create("Rig");
    UIImage* bar = UIFactory::CreateImage("Bar", canvas->transform());
    // The clip addresses "Bar" from the root, so the image has to leave the canvas and become the
    // root's child.
    bar->transform()->SetParent(root->transform());
    auto* box = MeshRenderer::CreatePrimitive(PrimitiveType::Box, material.get(), "Box", root->transform())
                    ->GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetFloat("_Smoothness", 0.8f);
    // Set before the clip plays, so the animated colour has to join a block that already holds a
    // value instead of replacing it.
    box->SetPropertyBlock(block);
    Play(B("Pulse")
             .Property("Bar", "UIImage", "fillAmount", B::Linear({{0, 0}, {1, 3}}))
             .ColorCurve("Box", "MeshRenderer", "material._Color", {{0, Color::White()}, {1, Color::Red()}})
             .Build(),
         root);
    // At 0.75 seconds the fill curve asks for 3 x 0.75 = 2.25, which is stored as 1. White to red
    // takes green from 1 to 0, leaving 0.25, clearly apart from the material's 0.4.
    StepSeconds(0.75);
    EXPECT_EQ(bar->FillAmount(), 1.0f);
    const Color drawn = box->ResolvedColor();
    EXPECT_NEAR(drawn.g, 0.25f, 0.03f);
    EXPECT_EQ(material->MainColor(), Color(0.2f, 0.4f, 0.6f, 1.0f)) << "the shared material is untouched";
    EXPECT_FLOAT_EQ(box->PropertyBlock().GetFloat("_Smoothness"), 0.8f) << "the block keeps its other values";
}

TEST_F(PresentationAnimatedPropertiesTest, BaseColorAndColorAreOneProperty) {
    // Two clips name the main colour differently; the cross-fade between them blends one value. Were
    // they two properties, each would fade against the material's colour and the last written would win.
    GameObject* root = Create("Rig");
    auto* box = MeshRenderer::CreatePrimitive(PrimitiveType::Box, material.get(), "Box", root->transform())
                    ->GetComponent<MeshRenderer>();
    // Bright holds red at 1 and Dark holds it at 0; the material's 0.2 lies between them and would
    // show up in a wrong blend.
    auto bright = B("Bright")
                      .Property("Box", "MeshRenderer", "material._BaseColor.r", Curve::Constant(0, 1, 1))
                      .Build();
    auto dark =
        B("Dark").Property("Box", "MeshRenderer", "material._Color.r", Curve::Constant(0, 1, 0)).Build();
    auto controller = AnimatorControllerBuilder("Tint")
                          .Trigger("Go")
                          .State("Bright", bright)
                          .State("Dark", dark)
                          .Transition("Bright", "Dark")
                          .If("Go")
                          .Duration(1.0f)
                          .Build();
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    // Enters Bright before the trigger is set, so the fade starts from a red of 1.
    Step();
    EXPECT_FLOAT_EQ(box->ResolvedColor().r, 1.0f);
    animator->SetTrigger("Go");
    StepSeconds(0.5);
    // Halfway through the fade, one shared value is 0.5 x 1 + 0.5 x 0 = 0.5. Fading separately
    // against the material's 0.2 would give 0.6 or 0.1, both outside the tolerance.
    EXPECT_NEAR(box->ResolvedColor().r, 0.5f, 0.05f);
    StepSeconds(0.6);
    // 1.1 seconds have passed since the trigger, more than the fade's 1 second, so Dark alone sets
    // the value.
    EXPECT_FLOAT_EQ(box->ResolvedColor().r, 0.0f);
}

} // namespace
} // namespace Tallowmere::Testing
