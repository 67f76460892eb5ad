#pragma once
// How far one search for Hamiltonian cycles may go (GraphSolver.h). The number of closed paths grows
// factorially with the number of nodes (a complete graph of 12 nodes has 11! of them from one start), so
// every search is bounded: it stops, answering aborted, when it would keep one cycle more than maxResults
// or take one step more than maxExpansions. A search that stays within both gives every cycle there is.
// The defaults let a complete graph of 9 nodes finish (40 320 cycles, about 110 000 steps) and stop a
// larger one after a few milliseconds and a few megabytes.

#include <cstdint>

namespace Tallowmere::NodeGraph {

struct CycleSearchLimits {
    // Most cycles one search keeps (or counts, when it does not keep them).
    int64_t maxResults = 100000;
    // Most search steps: each path the search extends or closes, the start included, is one step.
    int64_t maxExpansions = 2000000;
};

} // namespace Tallowmere::NodeGraph
