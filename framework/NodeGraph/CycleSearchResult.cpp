#include "framework/NodeGraph/CycleSearchResult.h"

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

std::span<Node* const> CycleSearchResult::Cycle(int64_t index) const {
    const auto length = static_cast<size_t>(cycleLength);
    if (index < 0 || length == 0 || static_cast<size_t>(index) >= cycleNodes.size() / length)
        throw std::out_of_range("cycle " + std::to_string(index) + " is not among the " +
                                std::to_string(length ? cycleNodes.size() / length : 0) + " kept cycles");
    return std::span<Node* const>(cycleNodes).subspan(static_cast<size_t>(index) * length, length);
}

std::vector<std::vector<Node*>> CycleSearchResult::ToArrays() const {
    std::vector<std::vector<Node*>> arrays;
    if (cycleLength <= 0) return arrays;
    const auto length = static_cast<size_t>(cycleLength);
    arrays.reserve(cycleNodes.size() / length);
    for (size_t at = 0; at + length <= cycleNodes.size(); at += length)
        arrays.emplace_back(cycleNodes.begin() + static_cast<std::ptrdiff_t>(at),
                            cycleNodes.begin() + static_cast<std::ptrdiff_t>(at + length));
    return arrays;
}

} // namespace Tallowmere::NodeGraph
