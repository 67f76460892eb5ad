#pragma once
// Thrown when content cannot be loaded: every problem that the load found, not only the first. Nothing of
// a failed load stays behind (objects created for it are destroyed, assets forgotten).

#include "engine/content/ContentIssue.h"

#include <stdexcept>
#include <vector>

namespace Tallowmere::Engine {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<ContentIssue> issues);
    const std::vector<ContentIssue>& Issues() const noexcept { return m_issues; }

private:
    std::vector<ContentIssue> m_issues;
};

} // namespace Tallowmere::Engine
