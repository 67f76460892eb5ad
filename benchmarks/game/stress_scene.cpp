// The game at scale: a stress scene built at run time from the shipped templates (it is not a shipped
// level) and played by the bot, headless, on a fixed 60 Hz clock. Level 3's meadow and player are kept;
// its own runners and conditions are taken out when the run starts, and in their place stand N running
// enemies (templates/characters/enemy.json: ragdolls, coin drops) and M coins (templates/props/coin.json),
// M = N x 20 / 3 (2,000 with 300 enemies). The population is held for the whole measurement: an enemy that
// dies (the bot keeps throwing) or comes near the player is replaced by a new one far ahead, and a tenth
// of the coins are always in flight to the counter, replaced as they are earned. The player is
// invincible, so the run goes on.
//
// The work grows with N and M, not faster: the enemies' lane is as wide as their number asks (the same
// crowd density for every N), and the coins rest in a carpet behind the player, lying on the ground
// asleep as a coin that has come to rest does; the coins the enemies drop fall where they die.
//
// Each N runs in a child process of its own, twice; the least disturbed run counts (the lowest mean and,
// apart, the lowest worst frame). After the scene is filled it settles for 2 s, then 10 s of frames are
// timed (whole frames: the interval between two input reads), both on the wall clock and as the CPU time
// of the game's thread. The ratios use the CPU time: the development machine is shared with parallel
// builds, and time spent waiting for a core is not the game's cost (the wall figures are printed beside).
//
//   bench_stress                       N = 10, 30, 100, 300, then the ratio lines
//   bench_stress --child N M           one scene, one result line (what the parent reads)
//
// Ratios: stress_scaling = (mean frame at N = 300 / mean frame at N = 30) / 10 (1 is linear in the work);
// stress_300_worst_frame = the worst frame with 300 enemies and 2,000 coins over a 60 Hz frame.

#include "benchmarks/support/GameChild.h"

#include "framework/Core/DebugManager.h"
#include "framework/Core/GameManagerBase.h"
#include "game/Game/Enemies/Coin.h"
#include "game/Game/Enemies/Enemy.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/LevelScope.h"
#include "game/Game/Hammer/Player.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"
#include "engine/core/WorldModule.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Tallowmere;
using Clock = std::chrono::steady_clock;

constexpr int kBaseLevel = 2; // level 3: the meadow, runners
constexpr int kSettleFrames = 120;
constexpr int kMeasuredFrames = 600;
constexpr int kRuns = 2;
// Share of the coins in flight at any time; a flight lasts the coin's collect time.
constexpr double kFlyingShare = 0.1;
constexpr double kFlightFrames = 0.7 * 60.0;
// Half the coin collider's height (0.09) at the template's scale of 1.5.
constexpr float kCoinRestHeight = 0.0675f;
// An enemy this close to the player's feet is replaced (it would only crowd there attacking).
constexpr float kReplaceDistance = 8.0f;
// Square metres of lane per enemy (the lane is 48 m deep and as wide as that needs, 6 m at least).
constexpr float kAreaPerEnemy = 11.0f;
constexpr float kLaneNear = 22.0f, kLaneFar = 70.0f;

// CPU time of the calling thread.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Result {
    long frames = 0;
    double totalSeconds = 0.0; // CPU time of the game's thread
    double worstSeconds = 0.0;
    double wallTotalSeconds = 0.0;
    double wallWorstSeconds = 0.0;
    size_t objects = 0;
    long spawnedEnemies = 0;
    long defeated = 0;
    long earnedCoins = 0;
};

// Builds the scene when the run starts, holds its population, times the frames.
class StressDirector final : public Engine::WorldModule {
public:
    StressDirector(int enemies, int coins, Result& result)
        : m_enemyCount(enemies), m_coinCount(coins), m_result(result) {}

    void ReadInput(Engine::World& world) override {
        const Clock::time_point now = Clock::now();
        const double cpuNow = ThreadSeconds();
        if (m_timing) {
            const double wall = std::chrono::duration<double>(now - m_last).count();
            m_result.wallWorstSeconds = std::max(m_result.wallWorstSeconds, wall);
            m_result.wallTotalSeconds += wall;
            const double frame = cpuNow - m_lastCpu;
            m_result.worstSeconds = std::max(m_result.worstSeconds, frame);
            m_result.totalSeconds += frame;
            ++m_result.frames;
        }
        m_last = now;
        m_lastCpu = cpuNow;
        auto* game = Game::GameManager::Current();
        if (!game || game->GameState() != Game::GameStates::InRun) return;
        if (!m_built) Build();
        Hold();
        ++m_frame;
        m_timing = m_frame > kSettleFrames && m_frame <= kSettleFrames + kMeasuredFrames;
        if (m_frame == kSettleFrames + kMeasuredFrames + 1) {
            m_result.objects = world.ObjectCount();
            Engine::Application::Quit();
        }
    }

private:
    Engine::Transform* Level() const { return Game::LevelScope::ActiveLevelObject(); }

    void Build() {
        m_built = true;
        if (Core::DebugManager::I) Core::DebugManager::I->Invincible = true;
        Engine::Transform* level = Level();
        if (level) {
            // The level's own enemies and conditions go: a met condition would send every coin flying.
            for (Game::Enemy* enemy : level->gameObject()->GetComponentsInChildren<Game::Enemy>(true))
                Engine::Object::Destroy(enemy->gameObject());
            for (Game::Condition* condition :
                 level->gameObject()->GetComponentsInChildren<Game::Condition>(true))
                Engine::Object::Destroy(condition->gameObject());
        }
        m_laneHalfWidth = std::max(3.0f, m_enemyCount * kAreaPerEnemy / (kLaneFar - kLaneNear) / 2.0f);
        for (int i = 0; i < m_enemyCount; ++i)
            SpawnEnemy(Uniform(kLaneNear, kLaneFar));
        for (int i = 0; i < m_coinCount; ++i)
            SpawnCoin();
    }

    void Hold() {
        const Engine::Vector3 feet = Game::Player::FeetPosition;
        int replace = 0;
        std::erase_if(m_enemies, [&](const Engine::Ref<Game::Enemy>& ref) {
            Game::Enemy* enemy = ref.Get();
            if (!enemy) {
                ++replace;
                return true;
            }
            if (enemy->IsDead()) {
                ++m_result.defeated;
                ++replace;
                return true;
            }
            Engine::Vector3 p = enemy->transform()->Position();
            if (Engine::Vec::Distance(Engine::Vector3(p.x, 0.0f, p.z),
                                      Engine::Vector3(feet.x, 0.0f, feet.z)) < kReplaceDistance) {
                Engine::Object::Destroy(enemy->gameObject());
                ++replace;
                return true;
            }
            return false;
        });
        for (int i = 0; i < replace; ++i)
            SpawnEnemy(Uniform(kLaneFar - 12.0f, kLaneFar));

        int earned = 0;
        std::erase_if(m_resting, [&](const Engine::Ref<Game::Coin>& c) { return !c; });
        std::erase_if(m_flying, [&](const Engine::Ref<Game::Coin>& c) {
            if (c) return false;
            ++earned;
            return true;
        });
        m_result.earnedCoins += earned;
        // Oldest first: they have settled.
        m_launch += m_coinCount * kFlyingShare / kFlightFrames;
        while (m_launch >= 1.0 && !m_resting.empty()) {
            m_launch -= 1.0;
            Engine::Ref<Game::Coin> coin = m_resting.front();
            m_resting.erase(m_resting.begin());
            coin->ReadyToCollect();
            m_flying.push_back(coin);
        }
        const int missing = m_coinCount - static_cast<int>(m_resting.size() + m_flying.size());
        for (int i = 0; i < missing; ++i)
            SpawnCoin();
    }

    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(m_random);
    }

    void SpawnEnemy(float z) {
        const Engine::Vector3 at(Uniform(-m_laneHalfWidth, m_laneHalfWidth), 0.0f, z);
        Game::Enemy* enemy =
            Engine::Instantiate(m_enemyTemplate, at, Engine::Quat::Euler(0.0f, 180.0f, 0.0f), Level());
        m_enemies.emplace_back(enemy);
        ++m_result.spawnedEnemies;
    }

    // A coin lying flat on the ground behind the player, at rest.
    void SpawnCoin() {
        const Engine::Vector3 at(Uniform(-36.0f, 36.0f), kCoinRestHeight, Uniform(-27.0f, -3.0f));
        Game::Coin* coin = Engine::Instantiate(
            m_coinTemplate, at, Engine::Quat::Euler(0.0f, Uniform(0.0f, 360.0f), 0.0f), Level());
        if (coin->_rb) coin->_rb->Sleep();
        m_resting.emplace_back(coin);
    }

    int m_enemyCount;
    int m_coinCount;
    Result& m_result;
    Engine::TemplateRef<Game::Enemy> m_enemyTemplate{"templates/characters/enemy.json"};
    Engine::TemplateRef<Game::Coin> m_coinTemplate{"templates/props/coin.json"};
    std::vector<Engine::Ref<Game::Enemy>> m_enemies;
    std::vector<Engine::Ref<Game::Coin>> m_resting;
    std::vector<Engine::Ref<Game::Coin>> m_flying;
    std::mt19937 m_random{11};
    float m_laneHalfWidth = 3.0f;
    double m_launch = 0.0;
    bool m_built = false;
    bool m_timing = false;
    int m_frame = 0;
    Clock::time_point m_last;
    double m_lastCpu = 0.0;
};

int RunChild(int enemies, int coins) {
    Engine::LaunchOptions options = Bench::GameChildOptions();
    options.level = kBaseLevel;
    options.bot = true;
    Result result;
    const int code = Bench::RunGameChild(options, [&](Engine::World& world) {
        world.AddModule(std::make_unique<StressDirector>(enemies, coins, result));
    });
    if (code != 0) return code;
    std::printf("result frames %ld total %.6f worst %.6f wall %.6f wallworst %.6f objects %zu spawned %ld "
                "defeated %ld earned %ld\n",
                result.frames, result.totalSeconds, result.worstSeconds, result.wallTotalSeconds,
                result.wallWorstSeconds, result.objects, result.spawnedEnemies, result.defeated,
                result.earnedCoins);
    return result.frames == kMeasuredFrames ? 0 : 1;
}

bool Measure(int enemies, int coins, Result& out) {
    for (int run = 0; run < kRuns; ++run) {
        auto line = Bench::RunSelf({"--child", std::to_string(enemies), std::to_string(coins)}, "result ");
        Result r;
        if (!line ||
            std::sscanf(
                line->c_str(),
                "result frames %ld total %lf worst %lf wall %lf wallworst %lf objects %zu spawned %ld "
                "defeated %ld earned %ld",
                &r.frames, &r.totalSeconds, &r.worstSeconds, &r.wallTotalSeconds, &r.wallWorstSeconds,
                &r.objects, &r.spawnedEnemies, &r.defeated, &r.earnedCoins) != 9 ||
            r.frames <= 0)
            return false;
        if (run == 0) {
            out = r;
            continue;
        }
        const double worst = std::min(out.worstSeconds, r.worstSeconds);
        const double wallWorst = std::min(out.wallWorstSeconds, r.wallWorstSeconds);
        if (r.totalSeconds / r.frames < out.totalSeconds / out.frames) out = r;
        out.worstSeconds = worst;
        out.wallWorstSeconds = wallWorst;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(std::atoi(argv[2]), std::atoi(argv[3]));

    const int counts[] = {10, 30, 100, 300};
    double mean[4] = {}, worst[4] = {};
    for (int i = 0; i < 4; ++i) {
        const int enemies = counts[i];
        const int coins = enemies * 20 / 3;
        Result r;
        if (!Measure(enemies, coins, r)) {
            std::fprintf(stderr, "the stress scene with %d enemies could not be played\n", enemies);
            return 1;
        }
        mean[i] = r.totalSeconds / r.frames;
        worst[i] = r.worstSeconds;
        std::printf(
            "N %3d M %4d: mean frame %7.3f ms, worst %7.3f ms (%.3f of a 60 Hz frame); on the wall "
            "clock %7.3f ms, worst %7.3f ms; %zu objects, %ld enemies spawned, %ld defeated, %ld coins "
            "earned\n",
            enemies, coins, mean[i] * 1e3, worst[i] * 1e3, worst[i] / Bench::kFrameDt,
            r.wallTotalSeconds / r.frames * 1e3, r.wallWorstSeconds * 1e3, r.objects, r.spawnedEnemies,
            r.defeated, r.earnedCoins);
    }
    std::printf("ratio stress_scaling %.3f\n", mean[3] / mean[1] / 10.0);
    std::printf("ratio stress_300_worst_frame %.4f\n", worst[3] / Bench::kFrameDt);
    return 0;
}
