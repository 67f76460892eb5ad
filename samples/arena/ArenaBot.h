#pragma once
// Plays the arena through the keys and touches a person uses (`--bot`): on the map it taps the marker of
// the next place to play (the first open one not yet won); in a fight it swaps early to skill set 2 (the
// frost aura), then keeps its distance from the enemies and out of the walls with W, A, S and D, lets the
// auto attack do the shooting, presses Q (the cone) when an enemy comes close and E (the charge) when one
// is on top of it. After a fight it waits for the map (an arena without a map: it presses R a little
// after a run ends). Its input goes through the input feed when there is one, so a recording of a bot
// run replays it.

#include "engine/core/Input.h"
#include "engine/core/MathTypes.h"
#include "engine/core/WorldModule.h"

#include <array>
#include <cstdint>

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Samples {

class ArenaGame;

class ArenaBot final : public Engine::WorldModule {
public:
    explicit ArenaBot(Engine::World& world) : m_world(world) {}

    void ReadInput(Engine::World& world) override;

    // Half the arena's width and height the bot keeps inside.
    Engine::Vector2 bounds{4.0f, 6.0f};

private:
    void Hold(Engine::Key key, bool held);
    void Tap(Engine::Key key);
    void Push(Engine::Key key, bool down);
    void PushTouch(bool down, Engine::Vector2 screen);
    void TapAt(Engine::Vector2 screen);
    // Taps the map marker of the next place to play, once the map has been up a moment.
    void ChooseOnMap(ArenaGame& game);

    Engine::World& m_world;
    std::array<bool, 4> m_held{}; // W, A, S, D
    Engine::Key m_released = Engine::Key::None;
    bool m_touchHeld = false;
    Engine::Vector2 m_touchAt{0.0f};
    // Frames the map has been up.
    uint64_t m_mapFrame = 0;
    uint64_t m_frame = 0;
    uint64_t m_lastCone = 0;
    uint64_t m_lastDash = 0;
    uint64_t m_endedAt = 0;
    // Frames of the current run.
    uint64_t m_runFrame = 0;
};

} // namespace Tallowmere::Samples
