#include "engine/platform/WriteFailures.h"

#include "engine/core/Log.h"

#include <cctype>
#include <map>
#include <utility>

namespace Tallowmere::Engine {

namespace {

using Kind = std::pair<std::string, std::string>; // what, reason

std::map<Kind, size_t, std::less<>>& Counts() {
    static std::map<Kind, size_t, std::less<>> counts;
    return counts;
}

} // namespace

bool WriteFailures::Report(std::string_view what, std::string_view reason, std::string_view message) {
    size_t& count = Counts()[Kind(what, reason)];
    if (++count > 1) return false;
    Log::Error(std::string(message) + " (further failures like this one are counted, not logged)");
    return true;
}

size_t WriteFailures::Count(std::string_view what) {
    size_t total = 0;
    for (const auto& [kind, count] : Counts())
        if (kind.first == what) total += count;
    return total;
}

void WriteFailures::Summarise() {
    for (const auto& [kind, count] : Counts()) {
        if (count < 2) continue;
        std::string what = kind.first;
        if (!what.empty()) what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
        Log::Error(what + " failed " + std::to_string(count - 1) +
                   (count == 2 ? " more time (" : " more times (") + kind.second + ")");
    }
    Reset();
}

void WriteFailures::Reset() {
    Counts().clear();
}

} // namespace Tallowmere::Engine
