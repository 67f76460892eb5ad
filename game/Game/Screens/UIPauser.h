#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The pause switch bound to the pause and resume buttons: pausing freezes game time and silences the
// game's sound; resuming brings back the time scale that was in force when the game was paused (slow
// motion, or the level-end freeze, stays as it was) and the sound as it was. A time scale that
// something else sets while the game is paused is the one resuming brings back, and the pause holds.
class UIPauser final : public Engine::Component {
public:
    void Pause();
    void Unpause();

    bool IsPaused() const { return m_paused; }

    // After every other handler of the frame, so that a scale set meanwhile never reaches a frame.
    void LateUpdate() override;
    // A pauser that goes away while paused gives the game its time back.
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<UIPauser>& t);

private:
    bool m_paused = false;
    float m_savedTimeScale = 1.0f;
    bool m_savedMuted = false;
};

} // namespace Tallowmere::Game
