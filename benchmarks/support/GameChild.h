#pragma once
// Helpers of the benchmarks that play the real game: the app shell is one per process, so such a
// benchmark runs each measurement in a child process of its own (this same binary, with arguments) and
// reads the child's last result line; the child boots the game headless or offscreen on a fixed 60 Hz
// clock with a scratch data folder, and adds the benchmark's world modules after the main scene.
//
//   if (argc > 1 && argv[1] == "--child"s) return RunGameChild(options, [](World& w) { ... });
//   std::optional<std::string> line = RunSelf({"--child", "300"}, "result ");

#include "apps/game/AllTypes.h"
#include "apps/game/GameBootstrap.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/LaunchOptions.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Tallowmere::Bench {

inline constexpr double kFrameDt = 1.0 / 60.0;

// Options every game child starts from: headless, fixed 60 Hz, seed 7, no bot.
inline Engine::LaunchOptions GameChildOptions() {
    Engine::LaunchOptions options;
    options.mode = Engine::LaunchOptions::Mode::Headless;
    options.fixedDt = kFrameDt;
    options.seconds = 600.0;
    options.seed = 7;
    return options;
}

// Boots the game with `options` (a scratch data folder and log file are filled in) and runs it to its
// end; `addModules` adds the benchmark's modules once the main scene is built. Returns the shell's code.
inline int RunGameChild(Engine::LaunchOptions options,
                        const std::function<void(Engine::World&)>& addModules) {
    using namespace Engine;
    Apps::RegisterAllTypes(TypeRegistry::Global());
    const char* contentOverride = std::getenv("TALLOWMERE_CONTENT_DIR");
    Application::SetContentRoot(contentOverride && *contentOverride ? contentOverride
                                                                    : TALLOWMERE_DEFAULT_CONTENT_DIR);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tallowmere-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    options.dataDir = data.string();
    options.logFile = (data / "run.log").string();
    int code = 0;
    {
        AppShell shell(options);
        shell.SetContentBuilder([&addModules](World& world) {
            Apps::BuildGame(world);
            addModules(world);
        });
        code = shell.Run();
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return code;
}

// Runs this program with `args` (its stderr, the game's log echo, goes to /dev/null) and returns the last
// line of its output that starts with `prefix`; nothing when it failed or printed no such line.
inline std::optional<std::string> RunSelf(const std::vector<std::string>& args, const std::string& prefix) {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<std::string> storage;
    storage.push_back(self);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    size_t at = text.rfind("\n" + prefix);
    if (at != std::string::npos)
        ++at;
    else if (text.compare(0, prefix.size(), prefix) == 0)
        at = 0;
    else
        return std::nullopt;
    const size_t end = text.find('\n', at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

} // namespace Tallowmere::Bench
