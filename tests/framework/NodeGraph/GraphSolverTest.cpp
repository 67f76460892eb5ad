// The Hamiltonian cycle search: the authored examples, every cycle of small graphs against a brute force
// over all orders of the nodes, the limits that stop a factorial search, and the arguments it refuses.

#include "framework/NodeGraph/GraphSolver.h"
#include "tests/framework/NodeGraph/GraphFixture.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>

using namespace Tallowmere::Engine;
using namespace Tallowmere::NodeGraph;
using Tallowmere::Testing::Edge;
using Tallowmere::Testing::GraphFixture;

namespace {

using Cycles = std::vector<std::vector<Node*>>;

class GraphSolverTest : public GraphFixture {
protected:
    std::vector<Node*> First(int count) { return {nodes.begin(), nodes.begin() + count}; }
};

TEST_F(GraphSolverTest, ARingIsWalkedOnceEachWayInLinkOrder) {
    MakeNodes(4); // P Q R S as A B C D
    JoinAll({{0, 1}, {1, 2}, {2, 3}, {3, 0}});
    Cycles cycles;
    ASSERT_TRUE(GraphSolver::TryFindHamiltonianCycle(nodes[0], nodes, cycles));
    ASSERT_EQ(cycles.size(), 2u);
    EXPECT_EQ(Names(cycles[0]), "A B C D");
    EXPECT_EQ(Names(cycles[1]), "A D C B");

    CycleSearchResult result = GraphSolver::FindHamiltonianCycles(nodes[0], nodes);
    EXPECT_EQ(result.answer, CycleSearchAnswer::Found);
    EXPECT_EQ(result.cycleCount, 2);
    EXPECT_EQ(Names(result.Cycle(1)), "A D C B");
    EXPECT_THROW(result.Cycle(2), std::out_of_range);
}

TEST_F(GraphSolverTest, AChainHasNoCycleAndALinklessStartSaysSo) {
    MakeNodes(4);
    JoinAll({{0, 1}, {1, 2}});
    Cycles cycles{{nodes[0]}};
    EXPECT_FALSE(GraphSolver::TryFindHamiltonianCycle(nodes[0], First(3), cycles));
    EXPECT_TRUE(cycles.empty());
    EXPECT_EQ(GraphSolver::FindHamiltonianCycles(nodes[0], First(3)).answer, CycleSearchAnswer::None);

    cycles = {{nodes[0]}};
    EXPECT_FALSE(GraphSolver::TryFindHamiltonianCycle(nodes[3], nodes, cycles));
    EXPECT_TRUE(cycles.empty());
    EXPECT_EQ(log.Count(LogLevel::Info, "Node D does not have any link connections!"), 1);
    CycleSearchResult linkless = GraphSolver::FindHamiltonianCycles(nodes[3], nodes);
    EXPECT_EQ(linkless.answer, CycleSearchAnswer::None);
    EXPECT_EQ(linkless.expansions, 0);
}

TEST_F(GraphSolverTest, OnlyTheGivenNodesAreVisited) {
    // A square with a detour through E: without E the square closes, with E there is no way back.
    MakeNodes(5);
    JoinAll({{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 4}});
    Cycles cycles;
    EXPECT_TRUE(GraphSolver::TryFindHamiltonianCycle(nodes[0], First(4), cycles));
    EXPECT_EQ(cycles.size(), 2u);
    EXPECT_FALSE(GraphSolver::TryFindHamiltonianCycle(nodes[0], nodes, cycles));
    // Two given nodes joined by one link make the smallest closed walk there is.
    EXPECT_TRUE(
        GraphSolver::TryFindHamiltonianCycle(nodes[1], std::vector<Node*>{nodes[1], nodes[4]}, cycles));
    EXPECT_EQ(Names(cycles.at(0)), "B E");
}

// Every cycle from node 0 through the first `given` nodes, by trying every order of the others.
std::set<std::vector<int>> BruteForceCycles(int given, const std::vector<Edge>& edges) {
    std::set<std::pair<int, int>> joined;
    for (auto [a, b] : edges) {
        joined.insert({a, b});
        joined.insert({b, a});
    }
    std::vector<int> order(static_cast<size_t>(given - 1));
    std::iota(order.begin(), order.end(), 1);
    std::set<std::vector<int>> cycles;
    do {
        std::vector<int> walk{0};
        walk.insert(walk.end(), order.begin(), order.end());
        bool closed = joined.contains({walk.back(), 0});
        for (size_t i = 0; closed && i + 1 < walk.size(); ++i)
            closed = joined.contains({walk[i], walk[i + 1]});
        if (closed) cycles.insert(walk);
    } while (std::next_permutation(order.begin(), order.end()));
    return cycles;
}

TEST_F(GraphSolverTest, EveryCycleOfSmallGraphsMatchesABruteForce) {
    // Random graphs of 3 to 7 given nodes, with one node more that is not given, repeated links and
    // self-links; and the complete graph of each size.
    std::mt19937 random(2027);
    for (int given = 3; given <= 7; ++given) {
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE("nodes " + std::to_string(given) + ", round " + std::to_string(round));
            for (Node* node : nodes)
                Object::DestroyImmediate(node->gameObject());
            nodes.clear();
            MakeNodes(given + 1);
            std::vector<Edge> edges;
            const bool complete = round == 0;
            std::bernoulli_distribution keep(0.55);
            for (int a = 0; a <= given; ++a)
                for (int b = 0; b <= given; ++b)
                    if (a < b && (complete || keep(random))) edges.push_back({a, b});
            if (!complete && !edges.empty()) {
                edges.push_back({2, 2});
                edges.push_back(edges.front());
            }
            std::shuffle(edges.begin(), edges.end(), random);
            JoinAll(edges);

            const std::set<std::vector<int>> expected = BruteForceCycles(given, edges);
            CycleSearchResult result = GraphSolver::FindHamiltonianCycles(
                nodes[0], First(given), {.maxResults = 100000, .maxExpansions = 1000000});
            std::set<std::vector<int>> found;
            for (int64_t i = 0; i < result.cycleCount; ++i) {
                std::vector<int> walk;
                for (Node* node : result.Cycle(i))
                    walk.push_back(
                        static_cast<int>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin()));
                found.insert(walk);
            }
            EXPECT_EQ(static_cast<size_t>(result.cycleCount), found.size()) << "no cycle twice";
            EXPECT_EQ(found, expected);
            EXPECT_EQ(result.answer, expected.empty() ? CycleSearchAnswer::None : CycleSearchAnswer::Found);
            if (complete) {
                int64_t orders = 1;
                for (int k = 2; k < given; ++k)
                    orders *= k;
                EXPECT_EQ(result.cycleCount, orders) << "(n - 1)! on a complete graph";
            }
            EXPECT_EQ(GraphSolver::CountHamiltonianCycles(nodes[0], First(given)).cycleCount,
                      result.cycleCount);
        }
    }
}

TEST_F(GraphSolverTest, TheLimitsStopACompleteGraphOfTwelve) {
    MakeNodes(12);
    JoinComplete(12);
    constexpr int64_t kSteps = 200000;
    CycleSearchResult result = GraphSolver::FindHamiltonianCycles(
        nodes[0], nodes, {.maxResults = std::numeric_limits<int64_t>::max(), .maxExpansions = kSteps});
    EXPECT_EQ(result.answer, CycleSearchAnswer::Aborted);
    EXPECT_EQ(result.expansions, kSteps) << "it stops at the limit, not after it";
    EXPECT_GT(result.cycleCount, 0) << "the cycles met until then are kept";
    EXPECT_EQ(result.KeptCount(), result.cycleCount);

    // The result limit: the first cycles, in the order of an unbounded search, then aborted.
    CycleSearchResult few = GraphSolver::FindHamiltonianCycles(nodes[0], nodes, {.maxResults = 5});
    EXPECT_EQ(few.answer, CycleSearchAnswer::Aborted);
    ASSERT_EQ(few.cycleCount, 5);
    for (int64_t i = 0; i < 5; ++i)
        EXPECT_EQ(Names(few.Cycle(i)), Names(result.Cycle(i)));

    // The bool form says a stopped search did not succeed.
    Cycles cycles;
    EXPECT_FALSE(GraphSolver::TryFindHamiltonianCycle(nodes[0], nodes, cycles, {.maxResults = 3}));
    EXPECT_EQ(cycles.size(), 3u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Hamiltonian cycle search from Node A stopped at its limits"));
}

TEST_F(GraphSolverTest, AResultLimitThatIsMetExactlyStillFinishes) {
    MakeNodes(4);
    JoinComplete(4); // 3! = 6 cycles
    EXPECT_EQ(GraphSolver::FindHamiltonianCycles(nodes[0], nodes, {.maxResults = 6}).answer,
              CycleSearchAnswer::Found);
    EXPECT_EQ(GraphSolver::FindHamiltonianCycles(nodes[0], nodes, {.maxResults = 5}).answer,
              CycleSearchAnswer::Aborted);
    EXPECT_EQ(GraphSolver::CountHamiltonianCycles(nodes[0], nodes, {.maxResults = 5}).cycleCount, 5);
    EXPECT_TRUE(GraphSolver::CountHamiltonianCycles(nodes[0], nodes).cycleBlocks.empty());
}

TEST_F(GraphSolverTest, SearchesKeepTheirOwnResults) {
    MakeNodes(6);
    JoinAll({{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {3, 5}});
    CycleSearchResult first = GraphSolver::FindHamiltonianCycles(nodes[0], First(3));
    CycleSearchResult second = GraphSolver::FindHamiltonianCycles(nodes[3], {nodes.begin() + 3, nodes.end()});
    EXPECT_EQ(first.cycleCount, 2);
    EXPECT_EQ(Names(first.Cycle(0)), "A B C");
    EXPECT_EQ(Names(second.Cycle(0)), "D E F");
}

TEST_F(GraphSolverTest, WrongArgumentsAreRefusedWithTheReason) {
    MakeNodes(4);
    JoinComplete(4);
    struct Case {
        const char* name;
        Node* start;
        std::vector<Node*> given;
        CycleSearchLimits limits;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"absent start", nullptr, nodes, {}, "the starting node is absent"},
        {"start not given", nodes[3], First(3), {}, "the starting node D is not among the 3 nodes to visit"},
        {"no nodes", nodes[0], {}, {}, "the starting node A is not among the 0 nodes to visit"},
        {"repeated node",
         nodes[0],
         {nodes[0], nodes[1], nodes[2], nodes[1]},
         {},
         "node B is listed twice among the nodes (entries 1 and 3)"},
        {"absent entry", nodes[0], {nodes[0], nullptr, nodes[2]}, {}, "entry 1 of the nodes is absent"},
        {"negative limit", nodes[0], nodes, {.maxResults = -1}, "the limits must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            GraphSolver::FindHamiltonianCycles(c.start, c.given, c.limits);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(GraphSolverTest, IntersectionKeepsRepeatsAndDifferenceKeepsOrder) {
    MakeNodes(3);
    Node* a = nodes[0];
    Node* b = nodes[1];
    Node* c = nodes[2];
    const std::vector<Node*> first{c, a, b, a};
    EXPECT_EQ(GraphSolver::Intersection(first, std::vector<Node*>{a, b}), (std::vector<Node*>{a, b, a}));
    EXPECT_TRUE(GraphSolver::Intersection(first, {}).empty());
    EXPECT_EQ(GraphSolver::Difference(first, std::vector<Node*>{a}), (std::vector<Node*>{c, b}));
    EXPECT_EQ(GraphSolver::Difference(first, {}), first);
}

} // namespace
