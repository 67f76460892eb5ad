// The toolkit as content authors it: shapes as data assets, a popup template, an entity with a flash, a
// popup effect, a cone sprite, broadcasters and draining values passes the content check, and loads with
// its values and wiring.

#include "framework/Core/Effects/FlashEffect.h"
#include "framework/Core/Effects/Popup.h"
#include "framework/Core/Effects/PopupEffect.h"
#include "framework/Core/ObjectPooling/PoolableObject.h"
#include "framework/Core/Shapes/Circle.h"
#include "framework/Core/Shapes/Cone.h"
#include "framework/Core/Shapes/Polygon.h"
#include "framework/Core/Shapes/RadialCone.h"
#include "framework/Core/Shapes/Rectangle.h"
#include "framework/Core/Utilities/CollisionEventBroadcaster.h"
#include "framework/Core/Utilities/DrainingFloat.h"
#include "framework/Core/Utilities/MinMaxRange.h"
#include "framework/Core/Utilities/VisibilityEventBroadcaster.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "tests/support/WorldFixture.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

// A component that embeds the value helpers, as gameplay code does.
class Cooldowns final : public Component {
public:
    DrainingFloat dash;
    MinMaxRange speed;
    static void Reflect(TypeBuilder<Cooldowns>& t) {
        t.Field("dash", &Cooldowns::dash);
        t.Field("speed", &Cooldowns::speed);
    }
};

class ToolkitContentTest : public WorldFixture {
protected:
    ToolkitContentTest() {
        TypeRegistry& types = TypeRegistry::Global();
        RegisterPhysicsTypes(types);
        RegisterRenderTypes(types);
        Tallowmere::RegisterFrameworkTypes(types);
        types.Register<Cooldowns, Component>();
        files = std::make_shared<MemoryContentFiles>();
        files->Add("skills/areas.json", R"({"assets": [
            {"$id": "nova", "$type": "Circle", "Center": [1, 0], "Radius": 3},
            {"$id": "slam", "$type": "Rectangle", "Dimensions": [2, 4], "Angle": 90},
            {"$id": "cleave", "$type": "Cone", "Radius": 2.5, "ConeAngle": 90},
            {"$id": "wedge", "$type": "Polygon", "Offsets": [[0, 1], [1, 0], [-1, 0]]}]})");
        files->Add("materials/flash.json", R"({"assets": [
            {"$id": "white", "$type": "Material", "kind": "Sprite", "floats": {"_FlashAmount": 1}},
            {"$id": "cone", "$type": "Material", "kind": "RadialCone"}]})");
        files->Add("fx/damage-popup.json", R"({"template": {"name": "Damage popup", "components": [
            {"$type": "Popup", "Label": {"$ref": "label"}, "_duration": 0.6, "_offsetDistance": 0.5,
             "_scaleCurve": [[0, 0.6], [0.2, 1.2], [1, 1]], "_positionCurve": [[0, 0], [1, 1.5]]},
            {"$type": "PoolableObject"}],
            "children": [{"$id": "label", "name": "Label", "components": [{"$type": "TextRenderer", "size": 0.6}]}]}})");
        files->Add("characters/slime.json", R"({"template": {"name": "Slime", "components": [
            {"$type": "SpriteRenderer", "$id": "body"},
            {"$type": "FlashEffect", "$id": "flash", "_matWhite": "materials/flash.json#white",
             "_spriteRenderers": [{"$ref": "body"}]},
            {"$type": "PopupEffect", "_popup": "fx/damage-popup.json", "_infoPopup": "fx/damage-popup.json",
             "_actionColor": "#CCCCCC"},
            {"$type": "BoxCollider", "isTrigger": true},
            {"$type": "CollisionEventBroadcaster",
             "TriggerEnter": [{"target": {"$ref": "flash"}, "method": "Flash"}]},
            {"$type": "VisibilityEventBroadcaster",
             "OnBecomeVisible": [{"target": {"$ref": "reach"}, "component": "RadialCone", "method": "SetCone", "argument": 90}]},
            {"$type": "Cooldowns", "dash": {"Max": 1.5, "Current": 1.5, "Loop": true,
                "OnJustDrained": [{"target": {"$ref": "flash"}, "method": "Flash"}]},
             "speed": {"Min": 2, "Max": 6, "Current": 4}}],
            "children": [{"$id": "reach", "name": "Reach", "components": [
                {"$type": "SpriteRenderer", "sharedMaterial": "materials/flash.json#cone"},
                {"$type": "RadialCone"}]}]}})");
        library = std::make_shared<ContentLibrary>(files);
        ContentLibrary::SetMain(library);
    }
    ~ToolkitContentTest() override {
        host.reset();
        world.reset();
        ContentLibrary::SetMain(nullptr);
    }

    std::shared_ptr<MemoryContentFiles> files;
    std::shared_ptr<ContentLibrary> library;
};

TEST_F(ToolkitContentTest, AnAuthoredTreePassesTheCheckAndLoadsItsValues) {
    const ContentCheckReport report = CheckContent(files, TypeRegistry::Global());
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;

    auto* nova = LoadAsset<Circle>("skills/areas.json#nova");
    ASSERT_NE(nova, nullptr);
    EXPECT_TRUE(nova->IsInsideArea({3.9f, 0}));
    auto* slam = LoadAsset<Shape>("skills/areas.json#slam");
    ASSERT_NE(dynamic_cast<Rectangle*>(slam), nullptr) << "a field of the base kind loads the named kind";
    EXPECT_TRUE(slam->IsInsideArea({1.9f, 0})) << "turned 90: 4 wide along x";
    EXPECT_FLOAT_EQ(LoadAsset<Cone>("skills/areas.json#cleave")->ConeAngle, 90);
    EXPECT_EQ(LoadAsset<Polygon>("skills/areas.json#wedge")->Offsets.size(), 3u);

    GameObject* slime = InstantiateTemplate("characters/slime.json");
    auto* cooldowns = slime->GetComponent<Cooldowns>();
    EXPECT_FLOAT_EQ(cooldowns->dash.Max, 1.5f);
    EXPECT_TRUE(cooldowns->dash.Loop);
    EXPECT_FLOAT_EQ(cooldowns->speed.Ratio(), 1.0f);
    auto* body = slime->GetComponent<SpriteRenderer>();
    // The authored trigger list and the drained value both call the flash.
    slime->GetComponent<CollisionEventBroadcaster>()->OnTriggerEnter(nullptr);
    EXPECT_EQ(body->SharedMaterial(), LoadAsset<Material>("materials/flash.json#white"));
    StepSeconds(0.2);
    EXPECT_EQ(body->SharedMaterial(), nullptr) << "its own (default) material again";
    cooldowns->dash.Update(2.0f);
    EXPECT_EQ(body->SharedMaterial(), LoadAsset<Material>("materials/flash.json#white"));
    EXPECT_FLOAT_EQ(cooldowns->dash.Current, 1.5f);

    // An authored visibility list shapes the cone.
    slime->GetComponent<VisibilityEventBroadcaster>()->OnBecameVisible();
    auto* reach = slime->GetComponentInChildren<RadialCone>();
    EXPECT_FLOAT_EQ(reach->PropertyBlock().GetFloat("_Arc1"), 135.0f);

    // Info popups from the authored template, pooled popups from it too.
    Popup* info = slime->GetComponent<PopupEffect>()->InfoPopup(InfoType::SuccessfulSwapSkill,
                                                                PopupType::ActionInfo, "", "2");
    EXPECT_EQ(info->Label->text, "Switched to skill set: 2");
    EXPECT_FLOAT_EQ(info->_duration, 0.6f);
    EXPECT_NEAR(info->Label->color.r, 0.8f, 0.01f);
    EXPECT_NE(info->GetComponent<PoolableObject>(), nullptr);
}

} // namespace
