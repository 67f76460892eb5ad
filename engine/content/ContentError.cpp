#include "engine/content/ContentError.h"

namespace Tallowmere::Engine {

namespace {
std::string Compose(const std::vector<ContentIssue>& issues) {
    if (issues.empty()) return "content error";
    std::string text;
    // The message stays readable even for a file full of mistakes; Issues() has them all.
    constexpr size_t kShown = 20;
    for (size_t i = 0; i < issues.size() && i < kShown; ++i) {
        if (i) text += '\n';
        text += issues[i].ToString();
    }
    if (issues.size() > kShown) text += "\n... and " + std::to_string(issues.size() - kShown) + " more";
    return text;
}
} // namespace

ContentError::ContentError(std::vector<ContentIssue> issues)
    : std::runtime_error(Compose(issues)), m_issues(std::move(issues)) {}

} // namespace Tallowmere::Engine
