// Juices authored in content: the curves asset, a juice embedded in a component of a template, and the
// copies content makes of it.

#include "JuiceFixture.h"

#include "framework/FrameworkRegistration.h"
#include "framework/Core/Juice/MorphAction.h"

#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;
using Tallowmere::Core::FxParentType;
using Tallowmere::Core::Juice;

namespace Tallowmere::Testing {
namespace {

// A button with two authored settings. The names given in Reflect are the keys used in the JSON
// below, so renaming one means changing the other.
class PunchButton final : public Component {
public:
    Juice punch;
    Core::MorphAction onPress;
    static void Reflect(TypeBuilder<PunchButton>& t) {
        t.Field("punch", &PunchButton::punch);
        t.Field("onPress", &PunchButton::onPress);
    }
};

class JuiceContentTest : public JuiceFixture {
protected:
    JuiceContentTest() {
        RegisterFrameworkTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<PunchButton, Component>();
        files = std::make_shared<MemoryContentFiles>();
        files->Add("juice/punch.json", R"({"asset": {"$type": "JuiceCurves", "EffectsScale": true,
            "XScaleCurve": [[0, 1], [0.5, 1.4], [1, 1]], "YScaleCurve": [[0, 1], [0.5, 1.4], [1, 1]]}})");
        files->Add("fx/sparkle.json", R"({"template": {"name": "Sparkle"}})");
        files->Add("ui/button.json", R"({"template": {
            "name": "Buy", "components": [{"$type": "PunchButton",
                "punch": {"TargetTransform": {"$ref": "icon"}, "JuiceCurves": "juice/punch.json",
                          "Duration": 0.3, "SpawnFx": true, "ParentType": "WorldSpace",
                          "StartFx": "fx/sparkle.json", "Haptic": true, "StartHaptic": "LightImpact",
                          "Hash": "0123456789abcdef0123456789abcdef"},
                "onPress": {"ObjectsToDisable": {"ObjectsToMorph": [{"$ref": "icon"}]}}}],
            "children": [{"$id": "icon", "name": "Icon"}]}})");
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));
    }
    ~JuiceContentTest() override { ContentLibrary::SetMain(nullptr); }

    std::shared_ptr<MemoryContentFiles> files;
};

TEST_F(JuiceContentTest, AnAuthoredJuiceLoadsAndEveryInstanceHasItsOwnKey) {
    EXPECT_TRUE(TypeRegistry::Global().CheckComplete().empty());
    auto* first = InstantiateTemplate("ui/button.json")->GetComponent<PunchButton>();
    auto* second = InstantiateTemplate("ui/button.json")->GetComponent<PunchButton>();
    ASSERT_TRUE(first && second);

    const Juice& punch = first->punch;
    ASSERT_TRUE(punch.JuiceCurves);
    EXPECT_TRUE(punch.JuiceCurves->EffectsScale);
    // The reference resolves to the icon inside the same instance, which is what lets two buttons
    // animate apart from each other.
    EXPECT_EQ(punch.TargetTransform.Get(), first->transform()->Find("Icon"));
    EXPECT_FLOAT_EQ(punch.Duration, 0.3f);
    EXPECT_EQ(punch.ParentType, FxParentType::WorldSpace);
    EXPECT_EQ(punch.StartHaptic, HapticKind::LightImpact);
    // The template gives no EndHaptic, so this checks the value of a field that content leaves
    // out.
    EXPECT_EQ(punch.EndHaptic, HapticKind::None);
    EXPECT_EQ(first->onPress.ObjectsToDisable.ObjectsToMorph.size(), 1u);
    // The template carries an authored Hash, yet neither the two instances nor the template may
    // share it. With equal keys the two runs below could not be recorded side by side.
    EXPECT_FALSE(first->punch.Hash == second->punch.Hash) << "an authored key is not shared by the copies";
    EXPECT_NE(first->punch.Hash.ToString(), "0123456789abcdef0123456789abcdef");

    first->punch.Run();
    second->punch.Run();
    EXPECT_EQ(manager->RunningCount(), 2u);
    EXPECT_EQ(manager->transform()->ChildCount(), 2) << "each start spawned a sparkle in world space";
    EXPECT_EQ(haptics.Count(HapticKind::LightImpact), 2);
    // Half of the 0.3 s duration is t = 0.5, where the scale curve peaks at 1.4. The tolerance
    // leaves room for the frame landing slightly beside the peak.
    StepSeconds(0.15);
    EXPECT_NEAR(first->punch.TargetTransform->LocalScale().x, 1.4f, 0.05f);
    // The total is now 0.45 s, past the 0.3 s duration, so both runs are over and the scale is
    // back at 1.
    StepSeconds(0.3);
    EXPECT_EQ(manager->RunningCount(), 0u);
    EXPECT_NEAR(second->punch.TargetTransform->LocalScale().y, 1.0f, 1e-4f);

    // Disables the objects listed under ObjectsToDisable. The second button's icon stays active,
    // so the list was linked per instance too.
    first->onPress.Morph();
    EXPECT_FALSE(first->transform()->Find("Icon")->gameObject()->IsActiveSelf());
    EXPECT_TRUE(second->transform()->Find("Icon")->gameObject()->IsActiveSelf());
}

TEST_F(JuiceContentTest, AMalformedKeyIsAContentError) {
    // Two fields are wrong at once, the key and the parent type. Both messages are expected in the
    // one exception, so loading must not give up at the first bad field.
    files->Add("ui/bad.json", R"({"template": {"name": "Bad", "components": [
        {"$type": "PunchButton", "punch": {"Hash": "not a key", "ParentType": "Nowhere"}}]}})");
    try {
        InstantiateTemplate("ui/bad.json");
        ADD_FAILURE() << "the load did not fail";
    } catch (const ContentError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("32 hexadecimal digits"), std::string::npos) << text;
        EXPECT_NE(text.find("This or WorldSpace"), std::string::npos) << text;
    }
}

} // namespace
} // namespace Tallowmere::Testing
