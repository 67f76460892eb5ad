#pragma once
// What one search for Hamiltonian cycles gives back (GraphSolver.h), owned by its caller: the answer, the
// cycles in the order the search met them, and what the search cost. Each cycle lists every given node
// once, the start first, without the closing step back to it; a cycle is met once for each direction in
// which it can be walked from the start. The cycles lie in one flat array, cycleLength nodes each.
//
//   CycleSearchResult result = GraphSolver::FindHamiltonianCycles(start, nodes);
//   if (result.answer == CycleSearchAnswer::Found)
//       for (int64_t i = 0; i < result.cycleCount; ++i) Walk(result.Cycle(i));

#include <cstdint>
#include <span>
#include <vector>

namespace Tallowmere::NodeGraph {

class Node;

enum class CycleSearchAnswer {
    Found,   // the search finished and met at least one cycle
    None,    // the search finished and met none (or could not start: a start without links)
    Aborted, // a limit stopped the search; the cycles met until then are kept
};

const char* CycleSearchAnswerName(CycleSearchAnswer answer); // "Found", "None", "Aborted"

struct CycleSearchResult {
    CycleSearchAnswer answer = CycleSearchAnswer::None;
    // Cycles met (kept, or only counted when the search was asked not to keep them).
    int64_t cycleCount = 0;
    // Search steps taken.
    int64_t expansions = 0;
    // Nodes in each cycle: the number of nodes given.
    int cycleLength = 0;
    // The kept cycles one after another; empty when the search only counted.
    std::vector<Node*> cycleNodes;

    std::span<Node* const> Cycle(int64_t index) const;
    // The kept cycles as one array each.
    std::vector<std::vector<Node*>> ToArrays() const;
};

} // namespace Tallowmere::NodeGraph
