#pragma once
// A player that plays the runner through the same touches a person makes: on the start screen, once the
// level's camera intro has had its time, it taps the screen; while running it taps (jumps) when a gap or
// an obstacle of the track comes within its jump window and the runner is on the ground; on the result
// screen it taps the next-level button after a win and the retry button after a loss. It reads the
// track's hazard markers and the game's state, and queues raw touch events into the input feed (so that
// a recording keeps them), else straight into the engine input. Deterministic under a fixed frame delta.
// A world module, owned by the world; the runner sample adds it for --bot.

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/WorldModule.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tallowmere::Engine {
class GameObject;
class World;
} // namespace Tallowmere::Engine

namespace Tallowmere::Samples::Runner {

class RunnerHazard;

class RunnerBot final : public Engine::WorldModule {
public:
    explicit RunnerBot(Engine::World& world);

    void ReadInput(Engine::World& world) override;

    // Unscaled seconds a level is left (its fade and camera intro) before the start tap.
    float settleTime = 3.8f;
    // A hazard whose near edge is this far ahead of the runner's front, or nearer, is jumped; an obstacle
    // not nearer than obstacleDistanceMin (the jump must rise above it first), a gap not nearer than
    // gapDistanceMin.
    float jumpDistance = 3.0f;
    float obstacleDistanceMin = 1.6f;
    float gapDistanceMin = 0.05f;
    // Unscaled seconds the result screen is shown before the bot taps on.
    float resultPause = 0.8f;

    int Taps() const { return m_taps; }
    int Jumps() const { return m_jumps; }

private:
    enum class Button { Next, Retry };

    void Tap(const Engine::Vector2& screen);
    void PressButton(Button which);
    void Push(bool down, const Engine::Vector2& screen);
    void JumpIfNeeded();
    void Rescan();

    Engine::World& m_world;
    Engine::Ref<Engine::GameObject> m_level;
    std::vector<Engine::Ref<RunnerHazard>> m_hazards;
    std::vector<bool> m_jumped;
    float m_levelSince = 0.0f;
    float m_resultSince = -1.0f;
    bool m_released = true;
    Engine::Vector2 m_lastPoint{0.0f};
    int m_taps = 0;
    int m_jumps = 0;
    static constexpr int kFingerId = 7;
    static constexpr int64_t kFinger = 7000;
};

} // namespace Tallowmere::Samples::Runner
