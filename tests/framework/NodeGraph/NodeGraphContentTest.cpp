// The node graph as content authors it: a map of unlockable nodes joined by links, and a level handler
// whose level change opens a node, pass the content check and load with their values and wiring; a copy
// of the map gets nodes with ids of their own.

#include "framework/FrameworkRegistration.h"
#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"
#include "framework/NodeGraph/Link.h"
#include "framework/NodeGraph/UnlockableNode.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/MemoryContentFiles.h"
#include "tests/support/WorldFixture.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::NodeGraph;
using Tallowmere::LevelUpSystem::LevelHandler;
using Tallowmere::Testing::WorldFixture;

namespace {

class NodeGraphContentTest : public WorldFixture {
protected:
    NodeGraphContentTest() {
        Tallowmere::RegisterFrameworkTypes(TypeRegistry::Global());
        files = std::make_shared<MemoryContentFiles>();
        files->Add("maps/valley.json", R"({"template": {"name": "Valley", "components": [
            {"$type": "LevelHandler", "MaxLevel": 3, "MaxDifference": 50, "LevelUpCurve": [[0, 1], [1, 1]],
             "OnLevelChanged": [{"target": {"$ref": "peak"}, "method": "Unlock"}]}],
            "children": [
              {"name": "Gate", "components": [{"$type": "UnlockableNode", "$id": "gate", "IsUnlocked": true,
                 "ConnectedLinks": [{"$ref": "gate-ford"}, {"$ref": "gate-peak"}]}]},
              {"name": "Ford", "components": [{"$type": "UnlockableNode", "$id": "ford", "UnlockCost": 30,
                 "RequiredUnlockedNeighbourCount": 1, "ConnectedLinks": [{"$ref": "gate-ford"}]}]},
              {"name": "Peak", "components": [{"$type": "UnlockableNode", "$id": "peak",
                 "ConnectedLinks": [{"$ref": "gate-peak"}]}]},
              {"name": "Gate-Ford", "components": [{"$type": "Link", "$id": "gate-ford",
                 "Node1": {"$ref": "gate"}, "Node2": {"$ref": "ford"}, "Length": 4.5}]},
              {"name": "Gate-Peak", "components": [{"$type": "Link", "$id": "gate-peak",
                 "Node1": {"$ref": "gate"}, "Node2": {"$ref": "peak"}}]}]}})");
        library = std::make_shared<ContentLibrary>(files);
        ContentLibrary::SetMain(library);
    }
    ~NodeGraphContentTest() override {
        host.reset();
        world.reset();
        ContentLibrary::SetMain(nullptr);
    }

    static UnlockableNode* Find(GameObject* map, const char* name) {
        return map->transform()->Find(name)->GetComponent<UnlockableNode>();
    }

    std::shared_ptr<MemoryContentFiles> files;
    std::shared_ptr<ContentLibrary> library;
};

TEST_F(NodeGraphContentTest, AnAuthoredMapPassesTheCheckAndLoadsItsWiring) {
    const ContentCheckReport report = CheckContent(files, TypeRegistry::Global());
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;

    GameObject* map = InstantiateTemplate("maps/valley.json");
    UnlockableNode* gate = Find(map, "Gate");
    UnlockableNode* ford = Find(map, "Ford");
    UnlockableNode* peak = Find(map, "Peak");
    EXPECT_TRUE(gate->IsUnlocked);
    EXPECT_EQ(ford->UnlockCost, 30);
    Link* link = nullptr;
    ASSERT_TRUE(gate->CheckNodeConnection(ford, link));
    EXPECT_FLOAT_EQ(link->Length(), 4.5f);
    EXPECT_EQ(link->GetOtherNode(gate), ford);
    EXPECT_TRUE(ford->CanUnlock()) << "one open neighbour is enough for the ford";
    EXPECT_FALSE(peak->CanUnlock()) << "the default asks for two";

    auto* handler = map->GetComponent<LevelHandler>();
    handler->CalculateLevels();
    EXPECT_EQ(handler->Thresholds, (std::vector<int64_t>{0, 50, 100}));
    handler->AddExperience(60);
    EXPECT_TRUE(peak->IsUnlocked) << "the authored level-change call opened it";

    // A second copy: its own nodes, its own ids, its links joined to its own nodes.
    GameObject* copy = InstantiateTemplate("maps/valley.json");
    UnlockableNode* copiedGate = Find(copy, "Gate");
    EXPECT_NE(copiedGate->Id(), gate->Id());
    EXPECT_EQ(copiedGate->GetNeighbourNodes().at(0), Find(copy, "Ford"));
    EXPECT_FALSE(Find(copy, "Peak")->IsUnlocked);
}

} // namespace
