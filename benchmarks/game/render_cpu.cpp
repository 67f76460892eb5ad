// The renderer's work on the CPU per frame, apart from the driver's: each shipped level is played by the
// bot offscreen (Mesa's software driver, 540 x 960) on a fixed 60 Hz clock, and for the frames of its
// run the scene renderer's own time is summed (SceneRenderer::FrameStats::cpuSeconds: particles and
// trails, visibility, the frame plan with its culling, batching and shadow casters, the overlay lists
// with the UI's layout), next to the time its backend spends in GL calls (submitSeconds: uploads and
// draws handed to the driver, which a software driver partly executes on the spot).
//
//   bench_render_cpu                  every level, then the ratio line
//   bench_render_cpu --child L        one level, one result line
//
// Ratio: render_cpu_share = the renderer's mean CPU time per frame in the level where it is highest (the
// busiest for the renderer) over a 60 Hz frame.

#include "benchmarks/support/GameChild.h"

#include "framework/Core/LevelManager.h"
#include "game/Game/Flow/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/WorldModule.h"
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace Tallowmere;

constexpr int kMeasuredFrames = 240;

struct Result {
    long frames = 0;
    double cpu = 0.0, submit = 0.0, worstCpu = 0.0;
    long drawCalls = 0, visible = 0;
    int levelCount = 1;
};

class RenderTimer final : public Engine::WorldModule {
public:
    explicit RenderTimer(Result& result) : m_result(result) {}
    void ReadInput(Engine::World& world) override {
        if (Core::LevelManager::I) m_result.levelCount = Core::LevelManager::I->TotalLevelCount();
        auto* game = Game::GameManager::Current();
        const bool inRun = game && game->GameState() == Game::GameStates::InRun;
        // The frame that just ended was a frame of the run when the run was on at its start.
        if (m_timing) {
            const Engine::SceneRenderer::FrameStats& stats = Engine::SceneRenderer::Of(world).Stats();
            m_result.cpu += stats.cpuSeconds;
            m_result.submit += stats.submitSeconds;
            m_result.worstCpu = std::max(m_result.worstCpu, stats.cpuSeconds);
            m_result.drawCalls += stats.drawCalls;
            m_result.visible += stats.visibleRenderers;
            ++m_result.frames;
        }
        m_timing = inRun;
        if ((m_result.frames >= kMeasuredFrames || (m_result.frames > 0 && !inRun)) && !m_quit) {
            m_quit = true;
            Engine::Application::Quit();
        }
    }

private:
    Result& m_result;
    bool m_timing = false;
    bool m_quit = false;
};

int RunChild(int level) {
    Engine::LaunchOptions options = Bench::GameChildOptions();
    options.mode = Engine::LaunchOptions::Mode::Offscreen;
    options.level = level;
    options.bot = true;
    Result result;
    const int code = Bench::RunGameChild(
        options, [&](Engine::World& world) { world.AddModule(std::make_unique<RenderTimer>(result)); });
    if (code != 0 || result.frames == 0) return code != 0 ? code : 1;
    std::printf("result frames %ld cpu %.6f submit %.6f worst %.6f draws %ld visible %ld levels %d\n",
                result.frames, result.cpu, result.submit, result.worstCpu, result.drawCalls, result.visible,
                result.levelCount);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(std::atoi(argv[2]));

    double highest = 0.0;
    int busiest = -1;
    int levelCount = 1;
    for (int level = 0; level < levelCount; ++level) {
        auto line = Bench::RunSelf({"--child", std::to_string(level)}, "result ");
        Result r;
        if (!line ||
            std::sscanf(line->c_str(),
                        "result frames %ld cpu %lf submit %lf worst %lf draws %ld visible %ld levels %d",
                        &r.frames, &r.cpu, &r.submit, &r.worstCpu, &r.drawCalls, &r.visible,
                        &r.levelCount) != 7) {
            std::fprintf(stderr, "level %d could not be drawn (an offscreen OpenGL ES 3 context is needed)\n",
                         level + 1);
            return 1;
        }
        levelCount = std::max(1, r.levelCount);
        const double mean = r.cpu / r.frames;
        std::printf(
            "level %d: renderer CPU %.3f ms a frame (worst %.3f ms), GL calls %.3f ms, %ld draw calls, "
            "%ld visible renderers a frame, over %ld frames\n",
            level + 1, mean * 1e3, r.worstCpu * 1e3, r.submit / r.frames * 1e3, r.drawCalls / r.frames,
            r.visible / r.frames, r.frames);
        if (mean > highest) {
            highest = mean;
            busiest = level;
        }
    }
    std::printf("busiest level for the renderer: %d\n", busiest + 1);
    std::printf("ratio render_cpu_share %.4f\n", highest / Bench::kFrameDt);
    return 0;
}
