// The feedback types as content authors them: a small tree with a juice curve asset, an explosion
// template, a spawner and an upgrade panel passes the content check, and its copies are wired to
// themselves.

#include "FeedbackFixture.h"

#include "game/Game/Effects/Explosion.h"
#include "game/Game/Effects/JuiceController.h"
#include "game/Game/Effects/SpawnerLevelBehaviour.h"
#include "game/Game/Screens/Upgrades/UpgradeButtonBus.h"
#include "game/Game/Screens/Upgrades/UpgradeUI.h"

#include "framework/ModifierSystem/JuiceOnModifier.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/MemoryContentFiles.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;

namespace Tallowmere::Testing {
namespace {

class FeedbackContentTest : public FeedbackFixture {
protected:
    FeedbackContentTest() {
        files = std::make_shared<MemoryContentFiles>();
        files->Add("juice/punch.json", R"({"asset": {"$type": "JuiceCurves", "EffectsScale": true,
            "XScaleCurve": [[0, 1], [0.5, 1.3], [1, 1]], "YScaleCurve": [[0, 1], [0.5, 1.3], [1, 1]]}})");
        files->Add("fx/explosion.json", R"({"template": {"name": "Explosion",
            "components": [{"$type": "Explosion", "_explosionScale": 4, "_explosionTime": 0.5}]}})");
        files->Add("level/spawner.json", R"({"template": {"name": "Spawner", "components": [
            {"$type": "SpawnerLevelBehaviour", "_spawnFrequency": 2, "_spawnTemplate": "fx/explosion.json"},
            {"$type": "JuiceController", "onEnableJuice": {"TargetTransform": {"$ref": "glow"},
                "JuiceCurves": "juice/punch.json", "Duration": 0.4}}],
            "children": [{"$id": "glow", "name": "Glow"}]}})");
        files->Add("ui/upgrade-panel.json", R"({"template": {"name": "Upgrade panel", "components": [
                {"$type": "RectTransform", "sizeDelta": [460, 560]},
                {"$type": "UpgradeUI", "UpgradeIndex": 0, "_levelText": {"$ref": "level"},
                 "_valueText": {"$ref": "price"}, "_upgradeNowText": {"$ref": "hint"},
                 "_upgradeButtonBus": {"$ref": "bus"}},
                {"$type": "JuiceOnModifier", "_juice": {"TargetTransform": {"$ref": "buy"},
                 "JuiceCurves": "juice/punch.json", "Haptic": true, "StartHaptic": "Success"}}],
            "children": [
                {"name": "Level", "components": [{"$type": "RectTransform"}, {"$type": "UIText", "$id": "level"}]},
                {"name": "Price", "components": [{"$type": "RectTransform"}, {"$type": "UIText", "$id": "price"}]},
                {"$id": "hint", "name": "Hint", "components": [{"$type": "RectTransform"},
                    {"$type": "UIText", "text": "Upgrade now!"}]},
                {"$id": "buy", "name": "Buy", "components": [{"$type": "RectTransform"}, {"$type": "UIImage"},
                    {"$type": "Button", "onClick": [{"target": {"$ref": "bus"}, "method": "TryApplyUpgrade"}]},
                    {"$type": "UpgradeButtonBus", "$id": "bus", "_upgradeUI": {"$ref": "panel"},
                     "juiceApplied": {"TargetTransform": {"$ref": "buy"}, "JuiceCurves": "juice/punch.json"},
                     "juiceFailed": {"TargetTransform": {"$ref": "buy"}, "JuiceCurves": "juice/punch.json",
                                     "Haptic": true, "StartHaptic": "Failure"}}]}
            ], "$id": "panel"}})");
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));
    }
    ~FeedbackContentTest() override { ContentLibrary::SetMain(nullptr); }

    std::shared_ptr<MemoryContentFiles> files;
};

TEST_F(FeedbackContentTest, AnAuthoredTreePassesTheCheckAndItsCopiesAreWiredToThemselves) {
    const ContentCheckReport report = CheckContent(files, TypeRegistry::Global());
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;

    GameObject* first = InstantiateTemplate("ui/upgrade-panel.json");
    GameObject* second = InstantiateTemplate("ui/upgrade-panel.json");
    auto* ui = first->GetComponent<UpgradeUI>();
    ASSERT_TRUE(ui && ui->_upgradeButtonBus);
    EXPECT_EQ(ui->_upgradeButtonBus->gameObject()->transform()->Parent(), first->transform());
    // "panel" is the id of an object, yet the field holds a component: the reference must resolve
    // to the UpgradeUI on that object.
    EXPECT_EQ(ui->_upgradeButtonBus->_upgradeUI.Get(), ui);
    EXPECT_EQ(ui->_upgradeButtonBus->juiceFailed.StartHaptic, HapticKind::Failure);
    EXPECT_EQ(ui->_upgradeButtonBus->juiceApplied.TargetTransform.Get(), first->transform()->Find("Buy"));
    // Both juices come from the same authored text, but each copy needs a hash of its own.
    EXPECT_FALSE(ui->_upgradeButtonBus->juiceApplied.Hash ==
                 second->GetComponent<UpgradeUI>()->_upgradeButtonBus->juiceApplied.Hash);
    EXPECT_EQ(first->GetComponent<ModifierSystem::JuiceOnModifier>()->_juice.StartHaptic,
              HapticKind::Success);

    GameObject* spawnerObject =
        InstantiateTemplate("level/spawner.json", InstantiateOptions().Parent(level->transform()));
    auto* spawner = spawnerObject->GetComponent<SpawnerLevelBehaviour>();
    EXPECT_FLOAT_EQ(spawner->_spawnFrequency, 2.0f);
    // No frame has run since the copy was made, so the juice must start while the template is
    // being instantiated.
    EXPECT_TRUE(spawnerObject->GetComponent<JuiceController>()->onEnableJuice.IsRunning);
    spawner->Spawn();
    // The explosion is expected as the level's last child, so nothing else may be added under the
    // level after the spawn. If nothing was spawned, an older child is found here and the next
    // check fails.
    Transform* spawned = level->transform()->GetChild(level->transform()->ChildCount() - 1);
    ASSERT_NE(spawned->gameObject()->GetComponent<Explosion>(), nullptr);
    EXPECT_FLOAT_EQ(spawned->gameObject()->GetComponent<Explosion>()->_explosionScale, 4.0f);
}

} // namespace
} // namespace Tallowmere::Testing
