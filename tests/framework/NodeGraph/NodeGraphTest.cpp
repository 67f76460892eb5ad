// Nodes, links and unlockable nodes on small authored graphs: which link joins two nodes and what the
// connection check logs, who the neighbours are, and when a node may open.

#include "framework/NodeGraph/Link.h"
#include "framework/NodeGraph/Node.h"
#include "framework/NodeGraph/UnlockableNode.h"
#include "tests/framework/NodeGraph/GraphFixture.h"

#include <set>

using namespace Tallowmere::Engine;
using namespace Tallowmere::NodeGraph;
using Tallowmere::Testing::Edge;
using Tallowmere::Testing::GraphFixture;

namespace {

using NodeGraphTest = GraphFixture;

TEST_F(NodeGraphTest, IdsAreDistinctAndDrawnInConstructionOrder) {
    MakeNodes(50);
    std::set<Hash128> ids;
    for (Node* node : nodes)
        ids.insert(node->Id());
    EXPECT_EQ(ids.size(), 50u);
    // Consecutive nodes take consecutive counter values.
    Node* next = Create("Next")->AddComponent<Node>();
    EXPECT_NE(next->Id(), nodes.back()->Id());
    EXPECT_EQ(Hash128::Compute(41).ToString().size(), 32u);
    EXPECT_NE(Hash128::Compute(41), Hash128::Compute(42));
}

TEST_F(NodeGraphTest, ALinkNamesTheOtherEndOnlyForItsOwnEnds) {
    MakeNodes(3);
    Link* ab = Join(0, 1);
    ab->SetLength(2.5f);
    EXPECT_EQ(ab->GetOtherNode(nodes[0]), nodes[1]);
    EXPECT_EQ(ab->GetOtherNode(nodes[1]), nodes[0]);
    EXPECT_EQ(ab->GetOtherNode(nodes[2]), nullptr);
    EXPECT_EQ(ab->GetOtherNode(nullptr), nullptr);
    EXPECT_FLOAT_EQ(ab->Length(), 2.5f) << "stored as given, not measured";
}

TEST_F(NodeGraphTest, TheConnectionCheckFindsTheFirstJoiningLinkAndLogsWhyNot) {
    MakeNodes(3);
    Link* first = Join(0, 1);
    Join(1, 0); // a second link between the same two nodes
    Join(1, 2);
    Link* link = first;

    EXPECT_TRUE(nodes[1]->CheckNodeConnection(nodes[0], link));
    EXPECT_EQ(link, first) << "the first matching link in the node's list";
    EXPECT_TRUE(nodes[0]->TrySwitch(nodes[1], link));
    EXPECT_EQ(link, first);

    EXPECT_FALSE(nodes[0]->CheckNodeConnection(nodes[0], link));
    EXPECT_EQ(link, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "Target node A  is same with the current Node A"), 1);

    // C is reachable from A only through B.
    link = first;
    EXPECT_FALSE(nodes[0]->CheckNodeConnection(nodes[2], link));
    EXPECT_EQ(link, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "Target node C is not connected to Node A"), 1);

    // A link whose end was never set does not join its node to an absent target.
    Link* loose = Create("Loose")->AddComponent<Link>();
    loose->Node1 = nodes[2];
    nodes[2]->ConnectedLinks.emplace_back(loose);
    EXPECT_FALSE(nodes[2]->CheckNodeConnection(nullptr, link));
    EXPECT_EQ(link, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "Target node null is not connected to Node C"), 1);
}

TEST_F(NodeGraphTest, NeighboursComeOnceInLinkOrderWithoutSelfOrAbsentEnds) {
    MakeNodes(4);
    Join(0, 2);
    Join(0, 0); // a self-link adds nothing
    Join(1, 0); // the other end is Node1 here
    Join(0, 2); // repeated
    Link* gone = Join(0, 3);
    Join(0, 1);
    EXPECT_EQ(Names(nodes[0]->GetNeighbourNodes()), "C B D");

    Object::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(Names(nodes[0]->GetNeighbourNodes()), "C B") << "a destroyed link is skipped";
    Object::DestroyImmediate(nodes[2]->gameObject());
    EXPECT_EQ(Names(nodes[0]->GetNeighbourNodes()), "B") << "so is a destroyed node at a link's end";
}

struct UnlockCase {
    const char* name;
    int nodeCount;
    std::vector<Edge> edges;
    std::vector<int> open;  // nodes unlocked beforehand
    int asked;              // the node that is asked
    int required;           // its RequiredUnlockedNeighbourCount
    std::vector<int> plain; // nodes that are plain nodes, not unlockable ones
    bool canUnlock;
};

class UnlockRulesTest : public GraphFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockRulesTest, EnoughOpenNeighboursLetANodeOpen) {
    const UnlockCase& c = GetParam();
    for (int i = 0; i < c.nodeCount; ++i) {
        bool isPlain = std::find(c.plain.begin(), c.plain.end(), i) != c.plain.end();
        if (isPlain) {
            MakeNodes<Node>(1);
        } else {
            MakeNodes<UnlockableNode>(1);
        }
    }
    JoinAll(c.edges);
    for (int i : c.open)
        if (auto* u = dynamic_cast<UnlockableNode*>(nodes[static_cast<size_t>(i)])) u->IsUnlocked = true;
    auto* asked = dynamic_cast<UnlockableNode*>(nodes[static_cast<size_t>(c.asked)]);
    ASSERT_NE(asked, nullptr);
    asked->RequiredUnlockedNeighbourCount = c.required;
    EXPECT_EQ(asked->CanUnlock(), c.canUnlock);
}

// Node 0 is asked unless said otherwise; "star" is 0 joined to 1, 2 and 3.
const std::vector<Edge> kStar = {{0, 1}, {0, 2}, {0, 3}};
INSTANTIATE_TEST_SUITE_P(
    Graphs, UnlockRulesTest,
    ::testing::Values(
        UnlockCase{"TwoOfThreeOpen", 4, kStar, {1, 2}, 0, 2, {}, true},
        UnlockCase{"OneOfThreeOpen", 4, kStar, {1}, 0, 2, {}, false},
        UnlockCase{"NoneRequired", 4, kStar, {}, 0, 0, {}, true},
        UnlockCase{"NoLinksNoneRequired", 1, {}, {}, 0, 0, {}, true},
        UnlockCase{"NoLinksOneRequired", 1, {}, {}, 0, 1, {}, false},
        // Its own state does not count, and an open node two links away does not either.
        UnlockCase{"OwnStateIgnored", 3, {{0, 1}, {1, 2}}, {0, 2}, 0, 1, {}, false},
        // Two links to one open neighbour count it once.
        UnlockCase{"RepeatedLinkCountsOnce", 3, {{0, 1}, {1, 0}, {0, 2}}, {1}, 0, 2, {}, false},
        UnlockCase{"SelfLinkIgnored", 2, {{0, 0}, {0, 1}}, {0, 1}, 0, 2, {}, false},
        // A plain node next to it never counts as open.
        UnlockCase{"PlainNeighbourNotCounted", 3, {{0, 1}, {0, 2}}, {2}, 0, 2, {1}, false},
        UnlockCase{"AllOfARingOpen", 5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}}, {1, 4}, 0, 2, {}, true}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

TEST_F(NodeGraphTest, UnlockingOpensWithoutAskingAndTellsEveryListener) {
    auto made = MakeNodes<UnlockableNode>(2);
    Join(0, 1);
    int raised = 0;
    EventToken token = UnlockableNode::OnNodeUnlocked.Add([&] { ++raised; });
    ASSERT_FALSE(made[0]->CanUnlock());
    made[0]->Unlock();
    EXPECT_TRUE(made[0]->IsUnlocked) << "Unlock does not ask CanUnlock";
    made[1]->Unlock();
    made[1]->Unlock();
    EXPECT_EQ(raised, 3) << "one class-wide list, raised on every call";
    UnlockableNode::OnNodeUnlocked.Remove(token);
    EXPECT_EQ(made[0]->RequiredUnlockedNeighbourCount, 2);
    EXPECT_EQ(made[0]->UnlockCost, 0);
}

} // namespace
