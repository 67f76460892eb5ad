// The shipped campaign played by the bot, headless, on a fixed 60 Hz clock: how many game seconds one wall
// second simulates, and what the most expensive frame costs against a 60 Hz frame's budget. Each level runs
// in a child process of its own (the app shell is one per process) and is timed from the start of its run
// to its decision; the ratios are those of the busiest level: the lowest realtime factor and the highest
// worst frame.
//
// Every level is played three times and its least disturbed run counts (the fastest, and the lowest worst
// frame), so that a busy machine's hiccups do not decide the ratios.
//
//   bench_campaign                 all levels, the ratio lines at the end
//   bench_campaign --level N       one level, one result line (what the parent reads); with
//                                  TALLOWMERE_BENCH_FRAMES=1 also the level's frame-time spread

#include "apps/game/AllTypes.h"
#include "apps/game/GameBootstrap.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/core/WorldModule.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/LaunchOptions.h"
#include "framework/Core/LevelManager.h"
#include "game/Game/Flow/GameManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameDt = 1.0 / 60.0;
// A level the bot has not decided by then is measured up to that point.
constexpr double kMaxGameSeconds = 120.0;
constexpr int kRuns = 3;

struct LevelResult {
    long frames = 0;
    double wallSeconds = 0.0;
    double worstFrameSeconds = 0.0;
    bool decided = false;
    int levelCount = 0;
    std::vector<double> frameSeconds;
};

// Times whole frames of the run: the interval between two input reads is one frame of the world and the
// shell. Frames before the run starts (the boot, the level's creation, the start screen) are not timed:
// the ratios are about playing, not loading.
class FrameTimer final : public Tallowmere::Engine::WorldModule {
public:
    explicit FrameTimer(LevelResult& result) : m_result(result) {}
    void ReadInput(Tallowmere::Engine::World&) override {
        const Clock::time_point now = Clock::now();
        if (Tallowmere::Core::LevelManager::I)
            m_result.levelCount = Tallowmere::Core::LevelManager::I->TotalLevelCount();
        auto* game = Tallowmere::Game::GameManager::Current();
        const auto state = game ? game->GameState() : Tallowmere::Game::GameStates::Initialized;
        // The frame that just ended was a frame of the run when the run was on at its start.
        if (m_timing) {
            const double frame = std::chrono::duration<double>(now - m_last).count();
            m_result.worstFrameSeconds = std::max(m_result.worstFrameSeconds, frame);
            m_result.wallSeconds += frame;
            ++m_result.frames;
            m_result.frameSeconds.push_back(frame);
        }
        m_timing = state == Tallowmere::Game::GameStates::InRun;
        m_last = now;
        if (state == Tallowmere::Game::GameStates::RunEnding && !m_result.decided) {
            m_result.decided = true;
            Tallowmere::Engine::Application::Quit();
        }
    }

private:
    LevelResult& m_result;
    Clock::time_point m_last;
    bool m_timing = false;
};

int RunLevel(int level) {
    using namespace Tallowmere::Engine;
    Tallowmere::Apps::RegisterAllTypes(TypeRegistry::Global());
    const char* contentOverride = std::getenv("TALLOWMERE_CONTENT_DIR");
    Application::SetContentRoot(contentOverride && *contentOverride ? contentOverride
                                                                    : TALLOWMERE_DEFAULT_CONTENT_DIR);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tallowmere-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    LaunchOptions options;
    options.mode = LaunchOptions::Mode::Headless;
    options.fixedDt = kFrameDt;
    options.seconds = kMaxGameSeconds;
    options.seed = 7;
    options.level = level;
    options.bot = true;
    options.dataDir = data.string();
    options.logFile = (data / "run.log").string();
    LevelResult result;
    AppShell shell(options);
    shell.SetContentBuilder([&result](World& world) {
        Tallowmere::Apps::BuildGame(world);
        world.AddModule(std::make_unique<FrameTimer>(result));
    });
    const int code = shell.Run();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    if (code != 0) return code;
    if (std::getenv("TALLOWMERE_BENCH_FRAMES")) {
        std::vector<double> sorted = result.frameSeconds;
        std::sort(sorted.begin(), sorted.end());
        if (!sorted.empty())
            std::fprintf(stderr, "median %.4f ms, 90%% %.4f ms, top %.4f %.4f %.4f ms\n",
                         sorted[sorted.size() / 2] * 1e3, sorted[sorted.size() * 9 / 10] * 1e3,
                         sorted.back() * 1e3, sorted[sorted.size() > 1 ? sorted.size() - 2 : 0] * 1e3,
                         sorted[sorted.size() > 2 ? sorted.size() - 3 : 0] * 1e3);
    }
    std::printf("level %d frames %ld wall %.6f worst %.6f decided %d of %d\n", level, result.frames,
                result.wallSeconds, result.worstFrameSeconds, result.decided ? 1 : 0, result.levelCount);
    return 0;
}

// Runs this program for one level and reads its result line.
bool MeasureInChild(const char* self, int level, LevelResult& out) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return false;
    std::string levelText = std::to_string(level);
    std::string flag = "--level";
    char* argv[] = {const_cast<char*>(self), flag.data(), levelText.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The child's log goes to its log file; its echo on the terminal would drown the results.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return false;
    }
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    const size_t at = text.rfind("level ");
    if (at == std::string::npos) return false;
    int parsedLevel = 0, decided = 0;
    if (std::sscanf(text.c_str() + at, "level %d frames %ld wall %lf worst %lf decided %d of %d",
                    &parsedLevel, &out.frames, &out.wallSeconds, &out.worstFrameSeconds, &decided,
                    &out.levelCount) != 6)
        return false;
    out.decided = decided != 0;
    return out.frames > 0 && out.wallSeconds > 0.0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--level") == 0) return RunLevel(std::atoi(argv[2]));

    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    double lowestFactor = 0.0, highestWorst = 0.0;
    int busiest = -1, measured = 0;
    int levelCount = 1;
    for (int level = 0; level < levelCount; ++level) {
        LevelResult r;
        for (int run = 0; run < kRuns; ++run) {
            LevelResult attempt;
            if (!MeasureInChild(self.c_str(), level, attempt)) {
                std::fprintf(stderr, "level %d could not be played\n", level + 1);
                return 1;
            }
            const double worst = run == 0 ? attempt.worstFrameSeconds
                                          : std::min(r.worstFrameSeconds, attempt.worstFrameSeconds);
            if (run == 0 || attempt.wallSeconds / attempt.frames < r.wallSeconds / r.frames) r = attempt;
            r.worstFrameSeconds = worst;
        }
        levelCount = std::max(1, r.levelCount);
        const double game = static_cast<double>(r.frames) * kFrameDt;
        const double factor = game / r.wallSeconds;
        const double worst = r.worstFrameSeconds / kFrameDt;
        std::printf(
            "level %-2d %6.1f game s in %6.3f wall s: realtime x%-8.1f worst frame %.4f of a 60 Hz frame%s\n",
            level + 1, game, r.wallSeconds, factor, worst, r.decided ? "" : " (undecided)");
        if (busiest < 0 || factor < lowestFactor) {
            lowestFactor = factor;
            busiest = level;
        }
        highestWorst = std::max(highestWorst, worst);
        ++measured;
    }
    if (measured == 0) {
        std::fprintf(stderr, "no level could be played\n");
        return 1;
    }
    std::printf("busiest level: %d\n", busiest + 1);
    std::printf("ratio realtime_factor %.2f\n", lowestFactor);
    std::printf("ratio worst_frame_budget %.4f\n", highestWorst);
    return 0;
}
