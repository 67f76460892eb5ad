// UI authored as content: canvases, rectangles, images, text, buttons with authored click calls, canvas
// groups and layout groups load from JSON, lay out, take taps and call what the content bound.

#include "UITestFixture.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIRegistration.h"
#include "engine/ui/UIText.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

// What authored click calls reach in these tests.
class Score : public Component {
public:
    // Keeps each amount in call order, so a test sees how often Add ran as well as with what.
    std::vector<int> added;
    void Add(int amount) { added.push_back(amount); }
    // Content finds the method through this name; the "method" field of a click call has to match
    // it.
    static void Reflect(TypeBuilder<Score>& t) { t.Method("Add", &Score::Add); }
};

// A menu screen: an event system, a canvas with a ray caster, a button that adds 5 to the score and
// renames its label, and the score keeper.
constexpr const char* kMenu = R"({"scene": [
    {"name": "EventSystem", "components": [{"$type": "EventSystem", "dragThreshold": 12}]},
    {"$id": "score", "name": "Score", "components": [{"$type": "Score"}]},
    {"name": "Canvas", "components": [
        {"$type": "RectTransform"},
        {"$type": "Canvas", "referenceResolution": [1080, 1920], "screenMatchMode": "Expand", "sortOrder": 2},
        {"$type": "GraphicRaycaster"}],
     "children": [
        {"name": "Play", "components": [
            {"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
             "sizeDelta": [400, 200], "anchoredPosition": [0, 300]},
            {"$type": "UIImage", "$id": "face", "sprite": "ui/sprites.json#button", "type": "Sliced",
             "color": "#3380E6"},
            {"$type": "Button", "targetGraphic": {"$ref": "face"},
             "colors": {"pressedColor": [0.5, 0.5, 0.5], "fadeDuration": 0},
             "onClick": [
                {"target": {"$ref": "score"}, "component": "Score", "method": "Add", "argument": 5},
                {"target": {"$ref": "label"}, "component": "UIText", "method": "SetText", "argument": "Again!"}]}],
         "children": [{"$id": "label", "name": "Label", "components": [
            {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"$type": "UIText", "text": "Play", "fontSize": 60, "fontStyle": "Bold", "alignment": "MiddleCenter",
             "raycastTarget": false}]}]}]}]})";

class UIContentTest : public UIFixture {
protected:
    UIContentTest() {
        RegisterRenderTypes(TypeRegistry::Global());
        RegisterUITypes(TypeRegistry::Global());
        RegisterAnimationTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<Score, Component>();
        files = std::make_shared<MemoryContentFiles>();
        files->Add("ui/sprites.json", R"({"assets": [
            {"$id": "button", "$type": "Sprite", "shape": {"kind": "RoundedRectangle", "radius": 24}}]})");
        files->Add("menu.json", kMenu);
    }
    ~UIContentTest() override { ContentLibrary::SetMain(nullptr); }

    // Builds a new library over the same files on each call. ProblemsOf depends on this: it
    // overwrites bad.json again and again and must not get the result of an earlier load.
    void Open() { ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files)); }

    // Loads the text as a scene and returns the message of the ContentError it raises. Other
    // exceptions pass through and fail the test.
    std::string ProblemsOf(const std::string& json) {
        files->Add("bad.json", json);
        Open();
        try {
            LoadScene("bad.json");
        } catch (const ContentError& e) {
            return e.what();
        }
        // Contains none of the fragments the callers search for, so content that loads without
        // complaint fails their check.
        return "(no problem)";
    }

    std::shared_ptr<MemoryContentFiles> files;
};

TEST_F(UIContentTest, AnAuthoredButtonsClickCallsTheAuthoredMethodsWithTheirConstants) {
    Open();
    LoadScene("menu.json");
    // Runs layout, which the screen positions used below depend on.
    Step();
    auto* button = GameObject::Find("Canvas/Play")->GetComponent<Button>();
    auto* score = GameObject::Find("Score")->GetComponent<Score>();
    auto* label = GameObject::Find("Canvas/Play/Label")->GetComponent<UIText>();
    ASSERT_NE(button, nullptr);
    // Counts the calls authored in the JSON; no listener has been added from code yet.
    EXPECT_EQ(button->OnClick().CallCount(), 2);
    // The "face" reference names a component, not an object, and must resolve to the image on the
    // button itself.
    EXPECT_EQ(button->targetGraphic.Get(), button->GetComponent<UIImage>());
    EXPECT_FLOAT_EQ(EventSystem::Current()->dragThreshold, 12.0f);

    // 540 x 960 is half the reference size: the button's bottom sits 150 pixels up, centred.
    Vector2 centre = ScreenCenter(button);
    EXPECT_NEAR(centre.x, 270.0f, 0.5f);
    // The button is 200 units high, 100 pixels at half scale, so its centre lies 50 above the
    // bottom edge at 300 x 0.5 = 150.
    EXPECT_NEAR(centre.y, 150.0f + 50.0f, 0.5f);

    int heard = 0;
    button->OnClick().AddListener([&] { ++heard; }); // code listens beside the authored calls
    Tap(centre);
    EXPECT_EQ(score->added, std::vector<int>{5});
    // The second authored call ran too, this one with a text argument where the first took a
    // number.
    EXPECT_EQ(label->text, "Again!");
    EXPECT_EQ(heard, 1);

    // Another button shares the list; a fresh list replaces it.
    Button* other =
        UIFactory::CreateButton("Other", GameObject::Find("Canvas")->transform(), "Other", {300, 150});
    // Both buttons now hold the same list, including the listener added from code, so pressing
    // either one counts in heard.
    other->SetOnClick(button->OnClick());
    other->Press();
    EXPECT_EQ(score->added, (std::vector<int>{5, 5}));
    // Only this button gets the empty list; the other one keeps the shared list, as the last press
    // shows.
    button->SetOnClick(ClickEvent());
    Tap(centre);
    EXPECT_EQ(score->added, (std::vector<int>{5, 5}));
    other->Press();
    // One from the first tap and one from each of the two presses of the other button. The tap
    // after the replacement adds nothing.
    EXPECT_EQ(heard, 3);
}

TEST_F(UIContentTest, AButtonTemplateInstanceCallsIntoItsOwnCopy) {
    // The click call refers to "counter" before the "$id" appears at the end of the template, so
    // references must be resolved after the whole object has been read. Each instance has to
    // resolve it to its own root, not to the template or a sibling.
    files->Add("ui/counter.json", R"({"template": {"name": "Counter", "components": [
        {"$type": "RectTransform", "sizeDelta": [300, 120]}, {"$type": "Score"}],
      "children": [{"name": "Plus", "components": [
        {"$type": "RectTransform", "anchoredPosition": [100, 0], "sizeDelta": [100, 100]},
        {"$type": "UIImage"},
        {"$type": "Button", "onClick": [{"target": {"$ref": "counter"}, "component": "Score", "method": "Add",
                                         "argument": 1}]}]}],
      "$id": "counter"}})");
    Open();
    // Supplies the canvas and the event system that the taps go through.
    LoadScene("menu.json");
    Transform* canvas = GameObject::Find("Canvas")->transform();
    GameObject* first = InstantiateTemplate("ui/counter.json", InstantiateOptions().Parent(canvas));
    GameObject* second = InstantiateTemplate("ui/counter.json", InstantiateOptions().Parent(canvas));
    // Both instances start at the same place. Moving the second 500 units away keeps its button
    // from covering the first one's.
    second->GetComponent<RectTransform>()->SetAnchoredPosition({0, 500});
    Step();
    auto* plus = first->transform()->Find("Plus")->gameObject();
    EXPECT_EQ(plus->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(100, 0));
    Tap(ScreenCenter(plus->GetComponent<RectTransform>()));
    EXPECT_EQ(first->GetComponent<Score>()->added, std::vector<int>{1});
    // Had the reference been shared between instances, this tap could have reached the wrong
    // score; the tap below checks the opposite direction.
    EXPECT_TRUE(second->GetComponent<Score>()->added.empty());
    Tap(ScreenCenter(second->transform()->Find("Plus")->gameObject()->GetComponent<RectTransform>()));
    EXPECT_EQ(second->GetComponent<Score>()->added, std::vector<int>{1});
}

TEST_F(UIContentTest, AuthoredGroupsAndLayoutsArrangeTheirChildren) {
    // The constant pixel size with factor 1 leaves authored units unscaled. Skip sits between A
    // and B on purpose, to show that an ignored child does not disturb the column.
    files->Add("list.json", R"({"scene": [{"name": "Canvas", "components": [
        {"$type": "RectTransform"}, {"$type": "Canvas", "scaleMode": "ConstantPixelSize", "scaleFactor": 1}],
      "children": [{"name": "List", "components": [
        {"$type": "RectTransform", "sizeDelta": [200, 400]},
        {"$type": "CanvasGroup", "alpha": 0.5, "interactable": false},
        {"$type": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 20}, "childAlignment": "UpperCenter"}],
       "children": [
        {"name": "A", "components": [{"$type": "RectTransform", "sizeDelta": [100, 50]}, {"$type": "UIImage"}]},
        {"name": "Skip", "components": [{"$type": "RectTransform"}, {"$type": "LayoutElement", "ignoreLayout": true}]},
        {"name": "B", "components": [{"$type": "RectTransform", "sizeDelta": [100, 50]},
                                     {"$type": "UIImage", "type": "Filled", "fillMethod": "Horizontal",
                                      "fillAmount": 3, "border": [4, 4, 4, 4]}]}]}]}]})");
    Open();
    LoadScene("list.json");
    Step();
    GameObject* list = GameObject::Find("Canvas/List");
    EXPECT_FLOAT_EQ(list->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    auto* a = GameObject::Find("Canvas/List/A")->GetComponent<RectTransform>();
    auto* b = GameObject::Find("Canvas/List/B")->GetComponent<RectTransform>();
    // From the top of a 400 high list (pivot centre): 20 padding, A is 50, 10 spacing, then B.
    EXPECT_NEAR(a->AnchoredPosition().y, 200.0f - 20.0f - 25.0f, 0.01f);
    // That is 95, against 155 for A. Had Skip been counted, B would lie lower by at least another
    // 10 of spacing.
    EXPECT_NEAR(b->AnchoredPosition().y, 200.0f - 20.0f - 50.0f - 10.0f - 25.0f, 0.01f);
    auto* fill = b->GetComponent<UIImage>();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f) << "stored clamped, through its setter";
    // An assertion, because the next check dereferences the optional.
    ASSERT_TRUE(fill->border.has_value());
    EXPECT_EQ(*fill->border, Vector4(4.0f));
    // A border left out of the JSON stays unset instead of becoming four zeros.
    EXPECT_FALSE(a->GetComponent<UIImage>()->border.has_value());
}

TEST_F(UIContentTest, ClipsAnimateInheritedAndVectorSettingsByTheirContentNames) {
    // The curves name no path, so they address components on the animator's own object. A part of
    // a vector is written with a suffix, as in anchoredPosition.x.
    files->Add("anim/slide.json", R"({"asset": {"$type": "AnimationClip", "curves": [
        {"type": "RectTransform", "property": "anchoredPosition.x", "curve": [[0, 0], [1, 100]]},
        {"type": "VerticalLayoutGroup", "property": "spacing", "curve": [[0, 0], [1, 8]]},
        {"type": "CanvasGroup", "property": "alpha", "curve": [[0, 1], [1, 0]]}]}})");
    files->Add("anim/slide-controller.json", R"({"asset": {"$type": "AnimatorController",
        "states": [{"name": "Slide", "clip": "anim/slide.json"}]}})");
    files->Add("panel.json", R"({"template": {"name": "Panel", "components": [
        {"$type": "RectTransform"}, {"$type": "VerticalLayoutGroup"}, {"$type": "CanvasGroup"},
        {"$type": "Animator", "controller": "anim/slide-controller.json", "updateMode": "UnscaledTime"}]}})");
    Open();
    GameObject* panel = InstantiateTemplate("panel.json");
    auto* animator = panel->GetComponent<Animator>();
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    // The test drives the animator by hand, without stepping the world: first the clip's start,
    // then half a second further.
    animator->Evaluate(0.0f);
    animator->Evaluate(0.5f);
    // All three curves found their property; a misspelt or unregistered name would be counted
    // here.
    EXPECT_EQ(animator->UnboundCurveCount(), 0);
    // Halfway between the keys: 0 to 100 gives 50, 0 to 8 gives 4, and 1 to 0 gives 0.5.
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->AnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(panel->GetComponent<VerticalLayoutGroup>()->spacing, 4.0f, 1e-4f);
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 1e-4f);
}

TEST_F(UIContentTest, BadUIFieldsAreProblemsOfTheContent) {
    // One faulty scene object and a fragment its error message must contain. Matching a fragment
    // leaves the rest of the wording free to change.
    struct Case {
        const char* object;
        const char* expected;
    };
    // The rows cover an unknown method, an argument of the wrong type, unknown enum names, a
    // reference to an object lacking the required component, lists of the wrong shape and a
    // missing asset. The argument row also checks that the message gives the field's path,
    // onClick/0/argument.
    const Case cases[] = {
        {R"({"$id": "s", "components": [{"$type": "Button", "onClick": [
            {"target": {"$ref": "s"}, "component": "Button", "method": "Explode"}]}]})",
         "has no method 'Explode'"},
        {R"({"$id": "s", "components": [{"$type": "Score"}, {"$type": "Button", "onClick": [
            {"target": {"$ref": "s"}, "component": "Score", "method": "Add", "argument": "five"}]}]})",
         "onClick/0/argument: expected a whole number"},
        {R"({"components": [{"$type": "UIImage", "fillMethod": "Spiral"}]})", "one of Horizontal, Vertical"},
        {R"({"$id": "bare", "components": [{"$type": "Button", "targetGraphic": {"$ref": "bare"}}]})",
         "which has no Graphic"},
        {R"({"components": [{"$type": "RectTransform", "pivot": "middle"}]})",
         "expected a list of 2 numbers"},
        {R"({"components": [{"$type": "UIText", "fontStyle": "Italic"}]})", "one of Normal or Bold"},
        {R"({"components": [{"$type": "Canvas", "referenceResolution": [1080]}]})",
         "expected a list of 2 numbers"},
        {R"({"components": [{"$type": "UIImage", "sprite": "ui/sprites.json#nothing"}]})", "nothing"},
    };
    for (const Case& c : cases) {
        // Wraps the object in a scene list, so each row holds nothing but the object at fault.
        std::string problems = ProblemsOf(std::string(R"({"scene": [)") + c.object + "]}");
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.object << "\n" << problems;
    }
}

TEST_F(UIContentTest, TheRegistrationIsComplete) {
    TypeRegistry types;
    RegisterRenderTypes(types);
    RegisterUITypes(types);
    EXPECT_TRUE(types.CheckComplete().empty());
}

} // namespace
} // namespace Tallowmere::Testing
