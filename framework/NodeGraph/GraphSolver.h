#pragma once
// Lists the Hamiltonian cycles of a node graph: the closed paths from a start node that visit every given
// node exactly once, walking only links between given nodes. Stateless: each call keeps its own working
// state and hands its cycles to the caller, so calls may nest or repeat without disturbing each other.
//
//   CycleSearchResult r = GraphSolver::FindHamiltonianCycles(start, nodes, {.maxResults = 1000});
//   // r.answer: Found, None or Aborted (a limit stopped it; see CycleSearchLimits.h)
//
// The search is depth-first and exhaustive: from the path's last node it tries that node's neighbours in
// link order (GetNeighbourNodes), skipping nodes that are not given or already on the path; a path that
// holds every given node is a cycle when its last node has a link back to the start. Its cost grows
// factorially with the number of nodes, which is why every search is bounded.
//
// Wrong use is an error (std::invalid_argument): an absent start, an absent or repeated entry among the
// nodes, a start that is not among them, negative limits. A start without links is no error: it logs
// "Node {name} does not have any link connections!" and answers None.

#include "framework/NodeGraph/CycleSearchLimits.h"
#include "framework/NodeGraph/CycleSearchResult.h"

#include <span>
#include <vector>

namespace Tallowmere::NodeGraph {

class Node;

class GraphSolver {
public:
    // The cycles in the order met, one array each, in hamiltonianCycles; true when the search finished
    // and met at least one. A search stopped by its limits logs a warning, leaves the cycles met so far in
    // hamiltonianCycles and returns false.
    static bool TryFindHamiltonianCycle(Node* startingNode, std::span<Node* const> nodes,
                                        std::vector<std::vector<Node*>>& hamiltonianCycles,
                                        const CycleSearchLimits& limits = {});

    // The same search, answering found, none or aborted, with the cycles in one flat array.
    static CycleSearchResult FindHamiltonianCycles(Node* startingNode, std::span<Node* const> nodes,
                                                   const CycleSearchLimits& limits = {});
    // The same search counting cycles without keeping them (maxResults then bounds the count).
    static CycleSearchResult CountHamiltonianCycles(Node* startingNode, std::span<Node* const> nodes,
                                                    const CycleSearchLimits& limits = {});

    // The elements of first, in order and with repeats, that equal some element of second.
    static std::vector<Node*> Intersection(std::span<Node* const> first, std::span<Node* const> second);
    // The elements of first, in order, that equal no element of second.
    static std::vector<Node*> Difference(std::span<Node* const> first, std::span<Node* const> second);

private:
    static CycleSearchResult Search(Node* startingNode, std::span<Node* const> nodes,
                                    const CycleSearchLimits& limits, bool keepCycles);
};

} // namespace Tallowmere::NodeGraph
