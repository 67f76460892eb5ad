#pragma once

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <memory>

namespace Tallowmere::Core {

// Raises Tick once `Duration` seconds after it starts, or every `Duration` seconds while it loops: a
// cooldown, a spawn interval, a delayed reaction. A plain object owned by whoever holds it (a component
// member, usually); its loop is a world task that resumes once a frame on the main thread and ends when
// the timer is stopped or destroyed. A tick comes on the first frame at or after the deadline, and a
// looping timer's next period starts at that frame's time, so lateness accumulates.
//
//     Timer _cooldown{2.0f, false, [this] { _canShoot = true; }, false};
//     _cooldown.StarTimer();                  // in Awake or later: the loop needs a world
//
// One loop per timer: starting it again after a stop (even within the same frame) replaces the old
// loop instead of running a second one beside it. A looping timer whose Duration is 0 or less ticks once
// a frame. The timer is neither copied nor moved: its loop refers to it.
class Timer {
public:
    using TickHandler = Engine::Event<>;

    Timer() = default;
    // Sets Duration and Loop, measures game time, adds `callback` to Tick (when given) and starts the
    // timer when `autoStart` is true.
    Timer(float duration, bool loop, std::function<void()> callback = {}, bool autoStart = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    TickHandler Tick;
    float Duration = 0.0f;
    // True: game time, which the time scale slows; false: real time.
    bool ScaledTime = true;
    bool Loop = false;

    float ElapsedTime() const { return m_elapsedTime; }
    bool IsRunning() const { return m_isRunning; }
    float RemainingTime() const { return Duration - m_elapsedTime; }

    // Starts the timer unless it is running: a fresh period from now. Needs a current world (throws
    // std::logic_error without one).
    void StarTimer();
    // Ends the loop before its next step; no further tick is raised.
    void StopTimer();

private:
    Engine::Sequence RunLoop(std::shared_ptr<const bool> alive, unsigned generation);
    double Now() const;

    float m_elapsedTime = 0.0f;
    bool m_isRunning = false;
    bool _stopFlag = false;
    Engine::SequenceHandle m_loop;
    // Tells a loop that its timer is gone (destroyed from a tick handler) or that a newer loop replaced it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    unsigned m_generation = 0;
};

} // namespace Tallowmere::Core
