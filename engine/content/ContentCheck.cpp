#include "engine/content/ContentCheck.h"

#include "engine/content/ContentFileKind.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/LoadSession.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TemplateStore.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Utf8Text.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <set>

namespace Tallowmere::Engine {

namespace {
// A file named just ".json" has exactly five characters and does not count as content.
bool IsContentFile(const std::string& path) {
    return path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0;
}
} // namespace

ContentCheckReport CheckContent(std::shared_ptr<ContentFiles> files) {
    return CheckContent(std::move(files), TypeRegistry::Global());
}

ContentCheckReport CheckContent(std::shared_ptr<ContentFiles> files, TypeRegistry& types) {
    ContentCheckReport report;
    for (const std::string& problem : types.CheckComplete())
        report.issues.push_back({"(registered types)", "", problem});

    // A world of its own, so that nothing of the checked content meets the program's objects.
    World world;
    {
        ContentLibrary library(files, types);
        report.issues.insert(report.issues.end(), library.SettingsIssues().begin(),
                             library.SettingsIssues().end());
        LoadSession session(library, LoadSession::Mode::Check);
        TemplateStore& store = TemplateStore::For(world, library);
        for (const std::string& path : files->List("")) {
            if (!IsContentFile(path)) continue;
            if (session.IsCheckOverBudget()) break;
            ++report.files;
            LoadSession::FileScope budget(session, path);
            std::string error;
            std::shared_ptr<const Json> document = session.Parse(path, error);
            if (!document) {
                if (!error.empty()) session.Report(path, "", error);
                continue;
            }
            switch (ClassifyContent(*document)) {
            case ContentFileKind::Scene: {
                SceneBuilder builder(session, path);
                builder.BuildScene(JsonAccess::MemberValue(*document, 0), store.Holder());
                builder.ReadValues();
                break;
            }
            case ContentFileKind::Template:
                if (!session.RequestTemplate(path, error) && !error.empty()) session.Report(path, "", error);
                break;
            case ContentFileKind::Asset:
            case ContentFileKind::Assets:
                if (!session.RequestAssetFile(path, error, document) && !error.empty())
                    session.Report(path, "", error);
                break;
            case ContentFileKind::Project:
                if (path != ProjectSettings::kFileName)
                    session.Report(path, "", "project settings belong in project.json at the content root");
                break;
            case ContentFileKind::Unknown:
                for (const TopLevelProblem& problem : TopLevelProblems(*document))
                    session.Report(path, problem.pointer, problem.message);
                break;
            }
        }
        session.Finish();
        report.issues.insert(report.issues.end(), session.Issues().begin(), session.Issues().end());
    }
    std::stable_sort(report.issues.begin(), report.issues.end(),
                     [](const ContentIssue& a, const ContentIssue& b) { return a.file < b.file; });
    report.issues.erase(std::unique(report.issues.begin(), report.issues.end()), report.issues.end());
    return report;
}

int RunCheckContent(const std::vector<std::string>& args, std::ostream& out) {
    return RunCheckContent(args, out, out, TypeRegistry::Global());
}

std::string CheckContentUsage(const std::string& program) {
    return "usage: " + program +
           " [DIR]\n"
           "Checks every content file below DIR (default: content) and reports every problem.\n"
           "Exits with 0 when the content is clean, 1 when it has problems, 2 for a bad argument.\n";
}

int RunCheckContent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    TypeRegistry& types) {
    const std::string program = "check-content";
    auto bad = [&](const std::string& error) {
        err << "error: " << Text::EscapeInvalidUtf8(error) << "\n\n" << CheckContentUsage(program);
        return 2;
    };
    std::vector<std::string> folders;
    for (const std::string& arg : args) {
        if (arg == "-h" || arg == "--help") {
            out << CheckContentUsage(program);
            return 0;
        }
        if (arg.size() > 1 && arg[0] == '-') return bad("unknown option \"" + arg + "\"");
        folders.push_back(arg);
    }
    if (folders.size() > 1)
        return bad("check-content takes one folder, not " + std::to_string(folders.size()));
    std::string root = folders.empty() ? std::string("content") : folders[0];
    auto files = std::make_shared<DiskContentFiles>(root);
    if (!files->RootExists()) return bad("'" + root + "' is not a folder");
    ContentCheckReport report = CheckContent(files, types);
    std::set<std::string> filesWithProblems;
    for (const ContentIssue& issue : report.issues) {
        out << issue.ToString() << '\n';
        filesWithProblems.insert(issue.file);
    }
    if (report.HasProblems()) {
        out << report.issues.size() << (report.issues.size() == 1 ? " error" : " errors") << " in "
            << filesWithProblems.size() << " of " << report.files << " files below " << root << '\n';
        return 1;
    }
    out << "content OK: " << report.files << " files below " << root << '\n';
    return 0;
}

} // namespace Tallowmere::Engine
