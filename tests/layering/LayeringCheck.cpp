#include "tests/layering/LayeringCheck.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace Tallowmere::Layering {

namespace fs = std::filesystem;

namespace {

bool IsSourceFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    for (std::string_view known : {".h", ".hpp", ".inl", ".cpp", ".cc"})
        if (extension == known) return true;
    return false;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string_view TrimLeft(std::string_view text) {
    size_t at = text.find_first_not_of(" \t");
    return at == std::string_view::npos ? std::string_view() : text.substr(at);
}

// The project path a quoted include names: from the root when it starts with a project folder, else
// beside the including file when such a file exists there; empty for any other header.
std::string ResolveQuoted(const fs::path& root, const std::string& file, const std::string& header) {
    if (IsProjectPath(header)) return header;
    const fs::path beside = fs::path(file).parent_path() / header;
    if (fs::exists(root / beside)) return beside.lexically_normal().generic_string();
    return {};
}

} // namespace

std::vector<IncludeLine> ReadIncludes(std::string_view text) {
    std::vector<IncludeLine> includes;
    int number = 0;
    bool inBlockComment = false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (inBlockComment) {
            size_t close = line.find("*/");
            if (close == std::string_view::npos) continue;
            inBlockComment = false;
            line = line.substr(close + 2);
        }
        line = TrimLeft(line);
        if (line.substr(0, 2) == "/*" && line.find("*/") == std::string_view::npos) {
            inBlockComment = true;
            continue;
        }
        if (line.empty() || line[0] != '#') continue;
        line = TrimLeft(line.substr(1));
        if (line.substr(0, 7) != "include") continue;
        line = TrimLeft(line.substr(7));
        if (line.empty() || (line[0] != '"' && line[0] != '<')) continue;
        const char close = line[0] == '"' ? '"' : '>';
        size_t closeAt = line.find(close, 1);
        if (closeAt == std::string_view::npos) continue;
        includes.push_back({number, std::string(line.substr(1, closeAt - 1)), line[0] == '<'});
    }
    return includes;
}

std::vector<Violation> CheckTree(const fs::path& root) {
    std::vector<std::string> files;
    for (std::string_view top : {"engine", "framework", "game", "samples", "apps", "examples"}) {
        const fs::path folder = root / top;
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
            files.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<Violation> found;
    for (const std::string& file : files) {
        for (const IncludeLine& include : ReadIncludes(ReadFile(root / file))) {
            std::optional<Judgement> judgement;
            if (!include.angled) {
                std::string project = ResolveQuoted(root, file, include.header);
                judgement = project.empty() ? JudgeOutsideInclude(file, include.header)
                                            : JudgeProjectInclude(file, project);
            } else {
                judgement = JudgeOutsideInclude(file, include.header);
            }
            if (!judgement) continue;
            const std::string written =
                include.angled ? "<" + include.header + ">" : "\"" + include.header + "\"";
            found.push_back({file, include.line, written, judgement->kind, std::move(judgement->reason)});
        }
    }
    return found;
}

std::string Format(const Violation& violation) {
    return violation.file + ":" + std::to_string(violation.line) + ": includes " + violation.include + ": " +
           violation.reason;
}

} // namespace Tallowmere::Layering
