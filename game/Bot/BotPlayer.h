#pragma once
// A player that plays the game through the same touches a person makes: at the start screen it taps
// the screen away from the buttons; during the run it touches, drags the aim onto the best target and
// releases; on the result screen it taps the next-level button, or the retry button after a loss. It
// queues raw touch events into the input feed (a recording keeps them), else straight into the engine
// input, so everything after that is the real game. A world module, owned by the world; the game adds it
// for --bot, with the skill of --bot-skill.
//
// Two skills:
// - Perfect (the default): it sees the whole level at once and acts at once: an axe flying at the player
//   (aimed where it will be), a flying hammer next to enemies (a hammer-on-hammer blast), else the nearest
//   enemy, boss or rider, throwers first. The proof that a level can be won.
// - Human: the measuring stick of difficulty. It reacts about a quarter second after it decides (the
//   target has moved on meanwhile), its finger lands off the aim by a realistic amount, it leads nothing
//   (an axe or a runner is aimed where it was seen), it notices a thrower's tell, and it only tries the hammer-on-hammer shot on a
//   hammer that has about come to rest; it goes for the nearest threat.
//
// Deterministic under a fixed frame delta: it reads only game state and scaled or unscaled game time, and
// the human skill draws its misses from a generator of its own, seeded by the game's seed, so the game's
// own randomness is the same whichever bot plays.

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/WorldModule.h"
#include "game/Game/Flow/GameStates.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {
class GameObject;
class World;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class HammerThrower;
class Player;

enum class BotSkill : uint8_t { Perfect, Human };

class BotPlayer final : public Engine::WorldModule {
public:
    explicit BotPlayer(Engine::World& world, BotSkill skill = BotSkill::Perfect, uint32_t seed = 0);

    void ReadInput(Engine::World& world) override;

    // "perfect" or "human"; null for any other name.
    static std::optional<BotSkill> SkillNamed(std::string_view name);
    static std::string_view SkillName(BotSkill skill);

    BotSkill Skill() const { return m_skill; }

    // Frames a perfect gesture is held and dragged before the release (the aim follows every held frame).
    int holdFrames = 5;
    // Unscaled seconds between the end of one gesture and the next.
    float pause = 0.15f;
    // Unscaled seconds a level is left to settle (its fade) before the bot taps to start.
    float settleTime = 0.6f;
    // A hammer within this distance of an enemy is worth aiming at for the blast.
    float blastRadius = 2.5f;
    // Throwers count as this fraction of their distance when the perfect bot chooses the nearest target.
    float throwerWeight = 0.4f;
    // A projectile coming in closer than this is shot down before anything else.
    float projectileGuardDistance = 12.0f;
    // Game seconds past a hammer's expected arrival that its target is left to it.
    float claimSlack = 0.35f;

    // --- The human skill ---
    // Unscaled seconds from deciding on a target to the finger going down: the mean and the spread.
    float reactionTime = 0.25f;
    float reactionSpread = 0.05f;
    // How far the finger lands from the aim: the standard deviation in each direction, as a share of the
    // screen's height (about 2.5 mm on a phone).
    float aimError = 0.02f;
    // Unscaled seconds the finger stays down before the release.
    float humanHoldTime = 0.12f;
    // A person shoots at axes only once they are this close, and tries a hammer-on-hammer shot only on a
    // hammer slower than this (units per second).
    float humanProjectileDistance = 12.0f;
    float humanRestingHammerSpeed = 4.0f;
    // A thrower showing its tell counts as this fraction of its distance when choosing the nearest threat.
    float humanTellWeight = 0.5f;

    // What the bot last did, for tests and logs.
    int Gestures() const { return m_gestures; }
    int Taps() const { return m_taps; }

private:
    enum class Phase { Idle, Reacting, Holding, TapRelease, Resting };
    enum class TouchStep { Down, Move, Up };

    struct Aim {
        Engine::Vector3 world{0.0f};
        bool atHammer = false;
        // The character aimed at, if any.
        Engine::GameObject* target = nullptr;
    };
    // A character a thrown hammer is on its way to, until (game time) it should have been hit.
    struct Claim {
        Engine::Ref<Engine::GameObject> target;
        float until = 0.0f;
    };

    std::optional<Aim> ChooseAim() const;
    std::optional<Aim> ChooseHumanAim() const;
    bool IsClaimed(Engine::GameObject* enemy) const;
    void ClaimTarget(const Aim& aim);
    // Whether a hammer is in a hand, so that a touch aims rather than calls every hammer back.
    bool HasFreeThrower() const;
    // The players of the level on screen.
    std::vector<Player*> Players() const;
    // The screen point to touch so that the aim point (touch + the indicator's offset) lands on `world`.
    std::optional<Engine::Vector2> TouchPointFor(const Engine::Vector3& world) const;
    bool TapButton(const char* name);
    void Tap(const Engine::Vector2& screen);
    void Push(TouchStep step, const Engine::Vector2& screen);
    void BeginGesture(const Engine::Vector2& screen, float now);
    // Logs the run's level and group when it starts, and how long it lasted (unscaled seconds) when it is
    // decided.
    void NoteRunTime(GameStates state, float now);

    // The human's own generator: uniform in [0, 1), and a standard normal value.
    float Uniform();
    float Normal();

    Engine::World& m_world;
    BotSkill m_skill;
    std::mt19937 m_random;
    Phase m_phase = Phase::Idle;
    int m_heldFrames = 0;
    float m_restUntil = 0.0f;
    // Human: when the finger goes down, and when it comes up.
    float m_actAt = 0.0f;
    float m_releaseAt = 0.0f;
    Engine::Vector2 m_plannedPoint{0.0f};
    Engine::Vector3 m_aimWorld{0.0f};
    Engine::Vector2 m_lastPoint{0.0f};
    Engine::Ref<Engine::GameObject> m_level;
    std::vector<Claim> m_claims;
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
