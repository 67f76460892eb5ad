#include "engine/content/NameSuggestion.h"

#include <algorithm>
#include <cctype>

namespace Tallowmere::Engine {

size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t previous = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t keep = row[j];
            size_t cost = (std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                           std::tolower(static_cast<unsigned char>(b[j - 1])))
                              ? 0
                              : 1;
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, previous + cost});
            previous = keep;
        }
    }
    return row[b.size()];
}

std::string DidYouMean(std::string_view unknown, const std::vector<std::string_view>& names) {
    std::string_view best;
    size_t bestDistance = 3;
    // A long name is no misspelling of a short one; the cut keeps the cost bounded.
    const std::string_view probe = unknown.substr(0, 64);
    for (std::string_view name : names) {
        size_t d = EditDistance(probe, name);
        if (d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    }
    return best.empty() ? std::string() : " (did you mean '" + std::string(best) + "'?)";
}

} // namespace Tallowmere::Engine
