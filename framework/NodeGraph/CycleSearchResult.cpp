#include "framework/NodeGraph/CycleSearchResult.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tallowmere::NodeGraph {

const char* CycleSearchAnswerName(CycleSearchAnswer answer) {
    switch (answer) {
    case CycleSearchAnswer::Found:
        return "Found";
    case CycleSearchAnswer::None:
        return "None";
    case CycleSearchAnswer::Aborted:
        return "Aborted";
    }
    return "?";
}

int64_t CycleSearchResult::KeptCount() const {
    if (cycleBlocks.empty() || cycleLength <= 0 || indexBytes <= 0) return 0;
    const size_t cycleBytes = static_cast<size_t>(cycleLength) * static_cast<size_t>(indexBytes);
    return static_cast<int64_t>(cycleBlocks.size() - 1) * cyclesPerBlock +
           static_cast<int64_t>(cycleBlocks.back().size() / cycleBytes);
}

Node* CycleSearchResult::At(int64_t index, int position) const {
    if (index < 0 || index >= KeptCount())
        throw std::out_of_range("cycle " + std::to_string(index) + " is not among the " +
                                std::to_string(KeptCount()) + " kept cycles");
    if (position < 0 || position >= cycleLength)
        throw std::out_of_range("a cycle has " + std::to_string(cycleLength) + " nodes, not a node " +
                                std::to_string(position));
    const std::vector<uint8_t>& block = cycleBlocks[static_cast<size_t>(index / cyclesPerBlock)];
    const size_t width = static_cast<size_t>(indexBytes);
    const size_t at = (static_cast<size_t>(index % cyclesPerBlock) * static_cast<size_t>(cycleLength) +
                       static_cast<size_t>(position)) *
                      width;
    size_t node = 0;
    for (size_t b = 0; b < width; ++b)
        node |= static_cast<size_t>(block[at + b]) << (8 * b);
    return givenNodes.at(node);
}

std::vector<Node*> CycleSearchResult::Cycle(int64_t index) const {
    std::vector<Node*> cycle;
    cycle.reserve(static_cast<size_t>(std::max(cycleLength, 0)));
    for (int position = 0; position < cycleLength; ++position)
        cycle.push_back(At(index, position));
    return cycle;
}

std::vector<std::vector<Node*>> CycleSearchResult::ToArrays() const {
    std::vector<std::vector<Node*>> arrays;
    const int64_t kept = KeptCount();
    arrays.reserve(static_cast<size_t>(kept));
    for (int64_t i = 0; i < kept; ++i)
        arrays.push_back(Cycle(i));
    return arrays;
}

} // namespace Tallowmere::NodeGraph
