#pragma once
// check-content: loads every file of a content tree the way the game would (nothing of it runs) and
// reports every problem at once, each with its file, JSON pointer and what was expected.
//
//   ContentCheckReport report = CheckContent(std::make_shared<DiskContentFiles>("content"));
//   int code = RunCheckContent({"content"}, std::cout, std::cerr, types);   // 0 clean, 1 problems, 2 usage

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentIssue.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

class TypeRegistry;

struct ContentCheckReport {
    std::vector<ContentIssue> issues; // by file, in the order found within a file
    size_t files = 0;                 // content files checked
    bool HasProblems() const { return !issues.empty(); }
};

// Checks every ".json" file below the root of `files` with the types of `types`: scenes, templates and
// data assets are built in a world of their own, project.json is read, and registered types are checked
// to be complete.
ContentCheckReport CheckContent(std::shared_ptr<ContentFiles> files, TypeRegistry& types);
ContentCheckReport CheckContent(std::shared_ptr<ContentFiles> files);

// The command: `check-content [DIR]` (DIR defaults to "content"; --help or -h prints the usage). Prints
// one line per problem and a summary to `out`; returns 0 when the tree is clean, 1 when it has problems,
// 2 for a bad argument (an unknown option, more than one folder, a DIR that is not a folder), said on
// `err` with the usage, as the game does for its command line.
int RunCheckContent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    TypeRegistry& types);
// `err` is `out`, the types are the global registry.
int RunCheckContent(const std::vector<std::string>& args, std::ostream& out);
// The usage text, for the program's own help.
std::string CheckContentUsage(const std::string& program);

} // namespace Tallowmere::Engine
