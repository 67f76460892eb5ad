// The arena's entities at scale, headless on a fixed 60 Hz clock: a crowd of the arena's chasers spread
// round the player at the same density for every count, every one chasing it and, once near, casting its
// bite; the player shoots back with its auto attack and never dies. Two ratios:
//   arena_500_worst_frame   the most expensive frame with 500 enemies, over a 60 Hz frame (1/60 s)
//   arena_scaling           the mean frame with 500 enemies over ten times the mean frame with 50: the cost
//                           grows with the work (1), not faster
// Each crowd plays 60 frames unmeasured (the spawn, the first contacts) and then 300 measured frames; the
// least disturbed of three runs counts, so that a busy machine's hiccups do not decide the ratios.

#include "apps/game/AllTypes.h"
#include "framework/Core/Effects/PopupContainer.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityManager.h"
#include "samples/arena/ArenaSample.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using namespace Tallowmere;
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 60;
constexpr int kMeasuredFrames = 300;
constexpr int kRuns = 3;

struct CrowdResult {
    double meanFrame = 0.0;
    double worstFrame = 0.0;
};

CrowdResult PlayCrowd(int enemies) {
    using namespace Engine;
    Application::ResetRunState();
    Application::SetHeadless(true);
    Random::InitState(7);
    Physics2D::ResetSettings();
    Samples::SetArenaCollisionLayers();
    auto world = std::make_unique<World>();
    auto host = std::make_unique<Host>(*world);
    host->SetFixedDelta(kFrame);

    GameObject::Create("Entities")->AddComponent<EntityNamespace::EntityManager>();
    GameObject::Create("Effects")->AddComponent<Core::PopupContainer>();
    auto* player = Instantiate(TemplateRef<EntityNamespace::Entity>("samples/arena/player.json"));
    player->EntityData.HealthMax = 1e9f;
    player->EntityData.SetHealth(1e9f);
    // A disc of chasers from 3 units out, as dense for 50 as for 500 (its area grows with the count): the
    // near ones bite at once, the far ones arrive over time.
    const float outer = 22.0f * std::sqrt(static_cast<float>(enemies) / 500.0f);
    for (int i = 0; i < enemies; ++i) {
        const float angle = static_cast<float>(i) * 2.399963f; // the golden angle: an even spread
        const float radius =
            3.0f + outer * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(enemies));
        Instantiate(TemplateRef<EntityNamespace::Entity>("samples/arena/enemies/chaser.json"),
                    InstantiateOptions().At({radius * std::cos(angle), radius * std::sin(angle), 0.0f}));
    }
    for (int i = 0; i < kWarmFrames; ++i)
        host->RunFrame();
    CrowdResult result;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const Clock::time_point start = Clock::now();
        host->RunFrame();
        const double frame = std::chrono::duration<double>(Clock::now() - start).count();
        result.meanFrame += frame / kMeasuredFrames;
        result.worstFrame = std::max(result.worstFrame, frame);
    }
    host.reset();
    world.reset();
    return result;
}

CrowdResult Best(int enemies) {
    CrowdResult best{1e9, 1e9};
    for (int run = 0; run < kRuns; ++run) {
        const CrowdResult r = PlayCrowd(enemies);
        best.meanFrame = std::min(best.meanFrame, r.meanFrame);
        best.worstFrame = std::min(best.worstFrame, r.worstFrame);
    }
    return best;
}

} // namespace

int main() {
    using namespace Tallowmere::Engine;
    Tallowmere::Apps::RegisterAllTypes(TypeRegistry::Global());
    Log::SetConsoleLevel(LogLevel::Warning);
    ContentLibrary::SetMain(
        std::make_shared<ContentLibrary>(std::make_shared<DiskContentFiles>(TALLOWMERE_DEFAULT_CONTENT_DIR)));
    const CrowdResult few = Best(50);
    const CrowdResult many = Best(500);
    ContentLibrary::SetMain(nullptr);
    std::printf("arena 50 enemies: mean frame %.3f ms, worst %.3f ms\n", few.meanFrame * 1e3,
                few.worstFrame * 1e3);
    std::printf("arena 500 enemies: mean frame %.3f ms, worst %.3f ms\n", many.meanFrame * 1e3,
                many.worstFrame * 1e3);
    std::printf("ratio arena_500_worst_frame %.4f\n", many.worstFrame / kFrame);
    std::printf("ratio arena_scaling %.3f\n",
                few.meanFrame > 0.0 ? many.meanFrame / (10.0 * few.meanFrame) : 0.0);
    return 0;
}
