#pragma once
// Runs the built game binary as a child process, as a player, a bot or a CI job would, with no display and
// its data in a folder of the test's own. The content folder is the caller's choice: the shipped content,
// or an empty one (no main scene).

#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Tallowmere::Testing {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class GameProcess {
public:
    enum class Content {
        Shipped, // the content folder the game was built with
        None,    // an empty one: there is no main scene to play
        Copy,    // a copy of the shipped one in this runner's folder (ContentCopy()), for tools that write
    };

    explicit GameProcess(Content content) : m_content(content) {}

    // Runs the game with `args`, with its data in this runner's folder unless the arguments name another
    // (the content check and the authoring commands have no data folder).
    RunResult Launch(std::vector<std::string> args) {
        const bool checking =
            !args.empty() && (args.front() == "check-content" || args.front() == "generate-levels");
        if (!checking && std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
            args.push_back("--data-dir");
            args.push_back(Data().string());
        }
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string_view var(*e);
            if (var.starts_with("DISPLAY=") || var.starts_with("WAYLAND_DISPLAY=") ||
                var.starts_with("SDL_VIDEODRIVER=") || var.starts_with("TALLOWMERE_CONTENT_DIR="))
                continue;
            env.emplace_back(var);
        }
        if (m_content == Content::None) {
            std::filesystem::create_directories(folder / "no-content");
            env.emplace_back("TALLOWMERE_CONTENT_DIR=" + (folder / "no-content").string());
        }
        if (m_content == Content::Copy) env.emplace_back("TALLOWMERE_CONTENT_DIR=" + ContentCopy().string());
        // Mesa's driver keeps some memory to the end on purpose; our own leaks show in the headless runs.
        if (std::find(args.begin(), args.end(), "--headless") == args.end())
            env.emplace_back("LSAN_OPTIONS=detect_leaks=0");
        std::vector<char*> argv{const_cast<char*>(TALLOWMERE_GAME_BINARY)};
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        std::filesystem::path outFile = folder / ("stdout-" + std::to_string(++m_runs));
        std::filesystem::path errFile = folder / ("stderr-" + std::to_string(m_runs));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        RunResult result;
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return result;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = TempFolder::Read(outFile);
        result.err = TempFolder::Read(errFile);
        return result;
    }

    std::filesystem::path Data() const { return folder / "data"; }
    // The copy of the shipped content (Content::Copy), made on first use.
    std::filesystem::path ContentCopy() {
        const std::filesystem::path copy = folder / "content";
        if (!std::filesystem::exists(copy)) {
            const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
            std::filesystem::copy(std::filesystem::path(source ? source : ".") / "content", copy,
                                  std::filesystem::copy_options::recursive);
        }
        return copy;
    }
    std::filesystem::path Path(const std::string& name) const { return folder / name; }
    std::vector<std::string> Lines(const std::filesystem::path& file) const {
        std::vector<std::string> lines;
        std::istringstream in(TempFolder::Read(file));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::vector<std::string> LogLines(const std::string& name) const { return Lines(Path(name)); }

    TempFolder folder;

private:
    Content m_content;
    int m_runs = 0;
};

} // namespace Tallowmere::Testing
