#pragma once
// A headless world with an in-memory content tree as the program's library, and the test types.

#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/WorldFixture.h"

#include "engine/content/MemoryContentFiles.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Tallowmere::Testing {

class ContentFixture : public WorldFixture {
protected:
    ContentFixture() {
        RegisterContentTestTypes();
        Probe::Journal().clear();
        files = std::make_shared<MemoryContentFiles>();
        Reset();
    }
    ~ContentFixture() override { ContentLibrary::SetMain(nullptr); }

    // Adds a file; call Reset() after changing project.json.
    void Add(const std::string& path, const std::string& json) { files->Add(path, json); }
    // A fresh library over the same files (assets and templates forgotten).
    void Reset() {
        library = std::make_shared<ContentLibrary>(files);
        ContentLibrary::SetMain(library);
    }

    // The problems of a load that must fail.
    template <class F>
    std::vector<ContentIssue> Problems(F&& load) {
        try {
            load();
        } catch (const ContentError& e) {
            return e.Issues();
        }
        ADD_FAILURE() << "the load did not fail";
        return {};
    }
    static bool Mentions(const std::vector<ContentIssue>& issues, const std::string& text) {
        return std::any_of(issues.begin(), issues.end(), [&](const ContentIssue& i) {
            return i.ToString().find(text) != std::string::npos;
        });
    }
    static std::string Join(const std::vector<ContentIssue>& issues) {
        std::string text;
        for (const auto& i : issues)
            text += i.ToString() + "\n";
        return text;
    }

    std::shared_ptr<MemoryContentFiles> files;
    std::shared_ptr<ContentLibrary> library;
};

} // namespace Tallowmere::Testing
