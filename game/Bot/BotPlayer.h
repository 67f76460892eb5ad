#pragma once
// A player that plays the game through the same touches a person makes: at the start screen it taps
// the screen away from the buttons; during the run it touches, drags the aim onto the best target —
// an axe flying at the player, a flying hammer next to enemies (a hammer-on-hammer blast), else the
// nearest standing or running enemy, boss or rider, throwers first — and releases; on the result screen
// it taps the next-level button, or the retry button after a loss. It queues raw touch events into the
// input feed (a recording keeps them), else straight into the engine input, so everything after that is
// the real game. Deterministic under a fixed frame delta: it reads only game state and scaled or
// unscaled game time. A world module, owned by the world; the game adds it for --bot.

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/WorldModule.h"
#include "game/Game/Flow/GameStates.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tallowmere::Engine {
class GameObject;
class World;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class HammerThrower;
class Player;

class BotPlayer final : public Engine::WorldModule {
public:
    explicit BotPlayer(Engine::World& world);

    void ReadInput(Engine::World& world) override;

    // Frames a gesture is held and dragged before the release (the aim follows every held frame).
    int holdFrames = 5;
    // Unscaled seconds between the end of one gesture and the next.
    float pause = 0.15f;
    // Unscaled seconds a level is left to settle (its fade) before the bot taps to start.
    float settleTime = 0.6f;
    // A flying hammer within this distance of an enemy is worth aiming at for the blast.
    float blastRadius = 2.5f;
    // Throwers count as this fraction of their distance when choosing the nearest target.
    float throwerWeight = 0.4f;
    // A projectile coming in closer than this is shot down before anything else.
    float projectileGuardDistance = 12.0f;

    // What the bot last did, for tests and logs.
    int Gestures() const { return m_gestures; }
    int Taps() const { return m_taps; }

private:
    enum class Phase { Idle, Holding, TapRelease, Resting };
    enum class TouchStep { Down, Move, Up };

    struct Aim {
        Engine::Vector3 world{0.0f};
        bool atHammer = false;
    };

    std::optional<Aim> ChooseAim() const;
    // The players of the level on screen.
    std::vector<Player*> Players() const;
    // The screen point to touch so that the aim point (touch + the indicator's offset) lands on `world`.
    std::optional<Engine::Vector2> TouchPointFor(const Engine::Vector3& world) const;
    bool TapButton(const char* name);
    void Tap(const Engine::Vector2& screen);
    void Push(TouchStep step, const Engine::Vector2& screen);
    // Logs how long each run lasted (unscaled seconds) when it is decided.
    void NoteRunTime(GameStates state, float now);

    Engine::World& m_world;
    Phase m_phase = Phase::Idle;
    int m_heldFrames = 0;
    float m_restUntil = 0.0f;
    Engine::Vector3 m_aimWorld{0.0f};
    Engine::Vector2 m_lastPoint{0.0f};
    Engine::Ref<Engine::GameObject> m_level;
    mutable std::vector<Engine::Ref<Player>> m_players;
    // Counts the levels seen; the players are looked up again for each.
    int m_levelSerial = 0;
    mutable int m_playersOf = -1;
    float m_levelSince = 0.0f;
    int m_gestures = 0;
    int m_taps = 0;
    GameStates m_lastState = GameStates::Initialized;
    float m_runStart = 0.0f;
    int m_gesturesAtStart = 0;
    // Frames on the result screen; its buttons are looked for every few frames, not every frame.
    int m_resultFrames = 0;
    // The bot's finger: a device id for the engine input, a small id for input files.
    static constexpr int64_t kFinger = 7000;
    static constexpr int kFingerId = 7;
};

} // namespace Tallowmere::Game
