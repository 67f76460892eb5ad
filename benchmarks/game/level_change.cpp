// What a level change costs the frames a player sees: the game, headless on a fixed 60 Hz clock, changes
// from level to level through the game manager (the path of the Next button), and each change is timed in
// its three parts: the request (the next level instantiated inactive, the fade started), the frame in which
// the fade-out ends (level closed, the old level removed, the new one activated: its at-creation and
// when-enabled handlers) and the level's first frame (every Start). The cycle runs twice: the first visit
// of a level is its first load in the process, the second finds its template prepared.
//
//   bench_level_change                 every level, then the ratio line
//   bench_level_change --child         one process, one result line per change
//
// Ratio: level_change_frames = the change into the largest shipped level (most objects), the slower of
// its two visits, in 60 Hz frames (request + activation frame + first frame).

#include "benchmarks/support/GameChild.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelManager.h"
#include "game/Game/Flow/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/WorldModule.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Tallowmere;
using Clock = std::chrono::steady_clock;

constexpr int kQuietFrames = 30;
constexpr int kChildRuns = 2;

class ChangeTimer final : public Engine::WorldModule {
public:
    void ReadInput(Engine::World&) override {
        const Clock::time_point now = Clock::now();
        const double lastFrame = m_started ? std::chrono::duration<double>(now - m_last).count() : 0.0;
        m_started = true;
        m_last = now;
        Core::LevelManager* levels = Core::LevelManager::I.Get();
        Core::GameManagerBase* game = Core::GameManagerBase::I.Get();
        if (!levels || !game) return;
        switch (m_step) {
        case Step::Quiet:
            if (++m_quiet < kQuietFrames) return;
            if (m_changes == 2 * levels->TotalLevelCount()) {
                Engine::Application::Quit();
                return;
            }
            m_target = levels->WrapIndex(levels->CurrentLevelIndex() + 1);
            {
                const Clock::time_point before = Clock::now();
                game->LoadLevel(m_target);
                m_request = std::chrono::duration<double>(Clock::now() - before).count();
            }
            m_level = levels->CurrentLevel();
            m_step = Step::Fading;
            return;
        case Step::Fading:
            // The frame that just ended activated the level.
            if (!m_level || !m_level->IsActiveSelf()) return;
            m_activation = lastFrame;
            m_step = Step::First;
            return;
        case Step::First: {
            size_t objects = 0;
            if (m_level) m_level->ForEachSelfAndDescendant([&](Engine::GameObject*) { ++objects; });
            std::printf("change level %d visit %d request %.6f activation %.6f first %.6f objects %zu\n",
                        m_target + 1, m_changes / levels->TotalLevelCount() + 1, m_request, m_activation,
                        lastFrame, objects);
            ++m_changes;
            m_quiet = 0;
            m_step = Step::Quiet;
            return;
        }
        }
    }

private:
    enum class Step { Quiet, Fading, First };
    Step m_step = Step::Quiet;
    int m_quiet = 0;
    int m_changes = 0;
    int m_target = 0;
    double m_request = 0.0;
    double m_activation = 0.0;
    Engine::Ref<Engine::GameObject> m_level;
    bool m_started = false;
    Clock::time_point m_last;
};

int RunChild() {
    Engine::LaunchOptions options = Bench::GameChildOptions();
    options.level = 0;
    const int code = Bench::RunGameChild(
        options, [](Engine::World& world) { world.AddModule(std::make_unique<ChangeTimer>()); });
    return code;
}

struct Change {
    double request = 0.0, activation = 0.0, first = 0.0;
    size_t objects = 0;
    double Total() const { return request + activation + first; }
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return RunChild();

    // level -> visit -> the least disturbed of the runs, part by part.
    std::map<int, std::map<int, Change>> changes;
    // The child prints one line per change.
    for (int run = 0; run < kChildRuns; ++run) {
        std::string text;
        {
            const std::string self = std::filesystem::canonical("/proc/self/exe").string();
            const std::string command = "'" + self + "' --child 2>/dev/null";
            FILE* pipe = ::popen(command.c_str(), "r");
            if (!pipe) return 1;
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe))
                text += buffer;
            if (::pclose(pipe) != 0) {
                std::fprintf(stderr, "the level changes could not be played\n");
                return 1;
            }
        }
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            int level = 0, visit = 0;
            Change c;
            if (std::sscanf(line.c_str(),
                            "change level %d visit %d request %lf activation %lf first %lf objects %zu",
                            &level, &visit, &c.request, &c.activation, &c.first, &c.objects) != 6)
                continue;
            auto [it, fresh] = changes[level].try_emplace(visit, c);
            if (!fresh) {
                Change& kept = it->second;
                kept.request = std::min(kept.request, c.request);
                kept.activation = std::min(kept.activation, c.activation);
                kept.first = std::min(kept.first, c.first);
            }
        }
    }
    if (changes.empty()) {
        std::fprintf(stderr, "no level change was measured\n");
        return 1;
    }
    int largest = changes.begin()->first;
    for (auto& [level, visits] : changes) {
        for (auto& [visit, c] : visits)
            std::printf(
                "level %d visit %d: request %6.3f ms, activation frame %6.3f ms, first frame %6.3f ms, "
                "total %6.3f ms (%.3f frames), %zu objects\n",
                level, visit, c.request * 1e3, c.activation * 1e3, c.first * 1e3, c.Total() * 1e3,
                c.Total() / Bench::kFrameDt, c.objects);
        if (visits.begin()->second.objects > changes[largest].begin()->second.objects) largest = level;
    }
    double worst = 0.0;
    for (auto& [visit, c] : changes[largest])
        worst = std::max(worst, c.Total());
    std::printf("largest level: %d\n", largest);
    std::printf("ratio level_change_frames %.3f\n", worst / Bench::kFrameDt);
    return 0;
}
