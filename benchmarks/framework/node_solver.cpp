// The Hamiltonian cycle search on a complete graph of 10 nodes (362 880 cycles from one start, about a
// million search steps), keeping every cycle against the same search that only counts them, in the same
// run: the ratio is what keeping the results costs. Then a complete graph of 12 nodes (39 916 800 cycles)
// under the default limits, which must stop it well inside 50 ms; its time is reported as a share of
// those 50 ms.

#include "benchmarks/support/RatioReporter.h"
#include "framework/NodeGraph/GraphSolver.h"
#include "framework/NodeGraph/Link.h"
#include "framework/NodeGraph/Node.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::NodeGraph;

namespace {

// Limits that let the complete graph of 10 finish.
constexpr CycleSearchLimits kTenNodeLimits{.maxResults = 1000000, .maxExpansions = 2000000};

struct CompleteGraph {
    World world;
    std::vector<Node*> nodes;

    explicit CompleteGraph(int count) {
        for (int i = 0; i < count; ++i)
            nodes.push_back(GameObject::Create("Node " + std::to_string(i))->AddComponent<Node>());
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b) {
                auto* link = GameObject::Create("Link")->AddComponent<Link>();
                link->Node1 = nodes[static_cast<size_t>(a)];
                link->Node2 = nodes[static_cast<size_t>(b)];
                nodes[static_cast<size_t>(a)]->ConnectedLinks.emplace_back(link);
                nodes[static_cast<size_t>(b)]->ConnectedLinks.emplace_back(link);
            }
    }
};

void Expect(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

void BM_CompleteTenCounting(benchmark::State& state) {
    CompleteGraph graph(10);
    for (auto _ : state) {
        CycleSearchResult result =
            GraphSolver::CountHamiltonianCycles(graph.nodes[0], graph.nodes, kTenNodeLimits);
        Expect(result.answer == CycleSearchAnswer::Found && result.cycleCount == 362880,
               "counting all cycles");
        benchmark::DoNotOptimize(result.cycleCount);
    }
}
BENCHMARK(BM_CompleteTenCounting)->Unit(benchmark::kMillisecond);

void BM_CompleteTenKeeping(benchmark::State& state) {
    CompleteGraph graph(10);
    for (auto _ : state) {
        CycleSearchResult result =
            GraphSolver::FindHamiltonianCycles(graph.nodes[0], graph.nodes, kTenNodeLimits);
        Expect(result.answer == CycleSearchAnswer::Found && result.KeptCount() == 362880,
               "keeping all cycles");
        benchmark::DoNotOptimize(result.cycleBlocks.data());
    }
}
BENCHMARK(BM_CompleteTenKeeping)->Unit(benchmark::kMillisecond);

void BM_CompleteTwelveAborts(benchmark::State& state) {
    CompleteGraph graph(12);
    for (auto _ : state) {
        CycleSearchResult result = GraphSolver::FindHamiltonianCycles(graph.nodes[0], graph.nodes);
        Expect(result.answer == CycleSearchAnswer::Aborted, "the default limits stop the search");
        benchmark::DoNotOptimize(result.cycleBlocks.data());
    }
}
BENCHMARK(BM_CompleteTwelveAborts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Tallowmere::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double counting = reporter.Time("BM_CompleteTenCounting");
    const double keeping = reporter.Time("BM_CompleteTenKeeping");
    const double twelve = reporter.Time("BM_CompleteTwelveAborts"); // in the benchmark's unit, milliseconds
    if (counting > 0.0 && keeping > 0.0) std::printf("ratio node_solver %.3f\n", keeping / counting);
    if (twelve > 0.0) std::printf("ratio node_solver_abort12_of_50ms %.3f\n", twelve / 50.0);
    benchmark::Shutdown();
    return 0;
}
