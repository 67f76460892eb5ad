#pragma once
// What one search for Hamiltonian cycles gives back (GraphSolver.h), owned by its caller: the answer, the
// cycles in the order the search met them, and what the search cost. Each cycle lists every given node
// once, the start first, without the closing step back to it; a cycle is met once for each direction in
// which it can be walked from the start. The cycles lie in one flat array of indices into the given
// nodes, cycleLength each, packed in as few bytes as the number of nodes needs (one byte up to 256
// nodes): a large result is what costs memory and time, and this keeps it close to the cost of finding.
//
//   CycleSearchResult result = GraphSolver::FindHamiltonianCycles(start, nodes);
//   if (result.answer == CycleSearchAnswer::Found)
//       for (int64_t i = 0; i < result.cycleCount; ++i) Walk(result.Cycle(i));   // or result.At(i, k)

#include <cstdint>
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
    // The nodes given to the search, in their order; the cycles refer to them by index.
    std::vector<Node*> givenNodes;
    // The kept cycles one after another, as indices into givenNodes of indexBytes bytes each (little end
    // first), in blocks of cyclesPerBlock cycles (the last one partly filled), so that a growing result is
    // never moved; empty when the search only counted. Read them through At, Cycle or ToArrays.
    std::vector<std::vector<uint8_t>> cycleBlocks;
    int indexBytes = 1;
    int64_t cyclesPerBlock = 1;

    // Number of cycles kept (cycleCount, unless the search only counted).
    int64_t KeptCount() const;
    // Node `position` of kept cycle `index` (std::out_of_range outside them).
    Node* At(int64_t index, int position) const;
    // One kept cycle as an array of its own.
    std::vector<Node*> Cycle(int64_t index) const;
    // The kept cycles as one array each.
    std::vector<std::vector<Node*>> ToArrays() const;
};

} // namespace Tallowmere::NodeGraph
