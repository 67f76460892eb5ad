#include "framework/NodeGraph/GraphSolver.h"

#include "framework/NodeGraph/Link.h"
#include "framework/NodeGraph/Node.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace Tallowmere::NodeGraph {

namespace {

bool Contains(std::span<Node* const> list, const Node* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

bool HasPresentLink(const Node& node) {
    return std::any_of(node.ConnectedLinks.begin(), node.ConnectedLinks.end(),
                       [](const Engine::Ref<Link>& link) { return link.Get() != nullptr; });
}

// The working state of one search. The graph is turned into indices once, so that a search step is a
// walk over a short list of integers: candidates[i] are node i's neighbours that are among the given
// nodes, in neighbour order (the intersection of its neighbours with the nodes); the path's own nodes are
// skipped while walking (the difference with the path).
class CycleSearch {
public:
    CycleSearch(std::span<Node* const> nodes, int startIndex, const CycleSearchLimits& limits,
                bool keepCycles)
        : m_nodes(nodes), m_limits(limits), m_keepCycles(keepCycles),
          m_nodeLenght(static_cast<int>(nodes.size())), m_startIndex(startIndex) {
        std::unordered_map<const Node*, int> indexOf;
        indexOf.reserve(nodes.size());
        for (int i = 0; i < m_nodeLenght; ++i)
            indexOf.emplace(nodes[static_cast<size_t>(i)], i);
        m_candidates.resize(nodes.size());
        m_closesCycle.assign(nodes.size(), 0);
        for (int i = 0; i < m_nodeLenght; ++i) {
            for (Node* neighbour : nodes[static_cast<size_t>(i)]->GetNeighbourNodes()) {
                if (auto found = indexOf.find(neighbour); found != indexOf.end())
                    m_candidates[static_cast<size_t>(i)].push_back(static_cast<uint32_t>(found->second));
                if (neighbour == nodes[static_cast<size_t>(startIndex)])
                    m_closesCycle[static_cast<size_t>(i)] = 1;
            }
        }
    }

    CycleSearchResult Run() {
        CycleSearchResult result;
        result.cycleLength = m_nodeLenght;
        result.givenNodes.assign(m_nodes.begin(), m_nodes.end());
        const auto n = static_cast<size_t>(m_nodeLenght);
        const size_t width = n <= 0x100 ? 1 : n <= 0x10000 ? 2 : 4;
        result.indexBytes = static_cast<int>(width);
        // Blocks of about 256 KiB: large enough to cost nothing per cycle, small enough to waste little.
        const size_t cycleBytes = std::max<size_t>(n * width, 1);
        result.cyclesPerBlock = static_cast<int64_t>(std::max<size_t>(1, (size_t{256} << 10) / cycleBytes));
        const size_t blockBytes = static_cast<size_t>(result.cyclesPerBlock) * cycleBytes;
        std::vector<uint32_t> path(n);
        // The path as it is kept, updated beside it, so that keeping a cycle is one copy.
        std::vector<uint8_t> packedPath(n * width);
        auto pack = [&](size_t position, uint32_t node) {
            for (size_t b = 0; b < width; ++b)
                packedPath[position * width + b] = static_cast<uint8_t>(node >> (8 * b));
        };
        std::vector<size_t> nextCandidate(n, 0);
        std::vector<char> onPath(n, 0);

        // A stopped search keeps what it met; the result is moved out, never copied.
        auto stopped = [&] {
            result.answer = CycleSearchAnswer::Aborted;
            return true;
        };
        if (result.expansions >= m_limits.maxExpansions && stopped()) return result;
        ++result.expansions;
        path[0] = static_cast<uint32_t>(m_startIndex);
        pack(0, path[0]);
        onPath[static_cast<size_t>(m_startIndex)] = 1;
        int depth = 0; // the path holds depth + 1 nodes

        while (depth >= 0) {
            const size_t last = path[static_cast<size_t>(depth)];
            if (static_cast<size_t>(depth) + 1 == n) {
                if (m_closesCycle[last]) {
                    if (result.cycleCount >= m_limits.maxResults && stopped()) return result;
                    ++result.cycleCount;
                    if (m_keepCycles) {
                        if (result.cycleBlocks.empty() ||
                            result.cycleBlocks.back().size() + cycleBytes > blockBytes) {
                            result.cycleBlocks.emplace_back();
                            result.cycleBlocks.back().reserve(blockBytes);
                        }
                        std::vector<uint8_t>& block = result.cycleBlocks.back();
                        block.insert(block.end(), packedPath.begin(), packedPath.end());
                    }
                }
                onPath[last] = 0;
                --depth;
                continue;
            }
            const std::vector<uint32_t>& candidates = m_candidates[last];
            size_t& next = nextCandidate[static_cast<size_t>(depth)];
            while (next < candidates.size() && onPath[static_cast<size_t>(candidates[next])])
                ++next;
            if (next == candidates.size()) {
                onPath[last] = 0;
                --depth;
                continue;
            }
            if (result.expansions >= m_limits.maxExpansions && stopped()) return result;
            ++result.expansions;
            const uint32_t chosen = candidates[next++];
            ++depth;
            path[static_cast<size_t>(depth)] = chosen;
            pack(static_cast<size_t>(depth), chosen);
            nextCandidate[static_cast<size_t>(depth)] = 0;
            onPath[chosen] = 1;
        }
        result.answer = result.cycleCount > 0 ? CycleSearchAnswer::Found : CycleSearchAnswer::None;
        return result;
    }

private:
    std::span<Node* const> m_nodes;
    CycleSearchLimits m_limits;
    bool m_keepCycles;
    // Nodes a full path holds.
    int m_nodeLenght;
    int m_startIndex;
    std::vector<std::vector<uint32_t>> m_candidates;
    // Whether node i has a link back to the start.
    std::vector<char> m_closesCycle;
};

std::string NameOf(const Node* node) {
    return node->Name();
}

// The index of the start among the nodes, after checking the arguments.
int CheckArguments(const Node* startingNode, std::span<Node* const> nodes, const CycleSearchLimits& limits) {
    if (limits.maxResults < 0 || limits.maxExpansions < 0)
        throw std::invalid_argument(Engine::Text::Format(
            "GraphSolver: the limits must not be negative (maxResults {0}, maxExpansions {1})",
            limits.maxResults, limits.maxExpansions));
    std::unordered_map<const Node*, size_t> seen;
    seen.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node* node = nodes[i];
        if (!node || !node->IsAlive())
            throw std::invalid_argument(
                Engine::Text::Format("GraphSolver: entry {0} of the nodes is absent", i));
        auto [at, added] = seen.emplace(node, i);
        // A repeated node could never be visited twice, so no path would ever be full.
        if (!added)
            throw std::invalid_argument(Engine::Text::Format(
                "GraphSolver: node {0} is listed twice among the nodes (entries {1} and {2})", NameOf(node),
                at->second, i));
    }
    auto start = seen.find(startingNode);
    // A start outside the nodes would let paths that miss one of them count as full.
    if (start == seen.end())
        throw std::invalid_argument(
            Engine::Text::Format("GraphSolver: the starting node {0} is not among the {1} nodes to visit",
                                 NameOf(startingNode), nodes.size()));
    return static_cast<int>(start->second);
}

} // namespace

CycleSearchResult GraphSolver::Search(Node* startingNode, std::span<Node* const> nodes,
                                      const CycleSearchLimits& limits, bool keepCycles) {
    if (!startingNode || !startingNode->IsAlive())
        throw std::invalid_argument("GraphSolver: the starting node is absent");
    if (!HasPresentLink(*startingNode)) {
        Engine::Log::Info(
            Engine::Text::Format("Node {0} does not have any link connections!", NameOf(startingNode)),
            startingNode);
        CycleSearchResult none;
        none.cycleLength = static_cast<int>(nodes.size());
        none.givenNodes.assign(nodes.begin(), nodes.end());
        return none;
    }
    const int startIndex = CheckArguments(startingNode, nodes, limits);
    return CycleSearch(nodes, startIndex, limits, keepCycles).Run();
}

CycleSearchResult GraphSolver::FindHamiltonianCycles(Node* startingNode, std::span<Node* const> nodes,
                                                     const CycleSearchLimits& limits) {
    return Search(startingNode, nodes, limits, true);
}

CycleSearchResult GraphSolver::CountHamiltonianCycles(Node* startingNode, std::span<Node* const> nodes,
                                                      const CycleSearchLimits& limits) {
    return Search(startingNode, nodes, limits, false);
}

bool GraphSolver::TryFindHamiltonianCycle(Node* startingNode, std::span<Node* const> nodes,
                                          std::vector<std::vector<Node*>>& hamiltonianCycles,
                                          const CycleSearchLimits& limits) {
    CycleSearchResult result = FindHamiltonianCycles(startingNode, nodes, limits);
    hamiltonianCycles = result.ToArrays();
    if (result.answer == CycleSearchAnswer::Aborted)
        Engine::Log::Warning(
            Engine::Text::Format(
                "Hamiltonian cycle search from Node {0} stopped at its limits after {1} cycles "
                "and {2} steps; the cycles are incomplete",
                NameOf(startingNode), result.cycleCount, result.expansions),
            startingNode);
    return result.answer == CycleSearchAnswer::Found;
}

std::vector<Node*> GraphSolver::Intersection(std::span<Node* const> first, std::span<Node* const> second) {
    std::vector<Node*> common;
    for (Node* node : first)
        if (Contains(second, node)) common.push_back(node);
    return common;
}

std::vector<Node*> GraphSolver::Difference(std::span<Node* const> first, std::span<Node* const> second) {
    std::vector<Node*> rest;
    for (Node* node : first)
        if (!Contains(second, node)) rest.push_back(node);
    return rest;
}

} // namespace Tallowmere::NodeGraph
