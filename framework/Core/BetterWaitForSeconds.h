#pragma once
// Pooled waits for timed sequences, so that a sequence that waits again and again makes no new object
// each time:
//
//     co_await BetterWaitForSeconds::Wait(2.5f);         // 2.5 seconds of scaled game time
//     co_await BetterWaitForSeconds::WaitRealtime(3.0f); // 3 seconds of real time, also while time is frozen
//
// Each kind keeps its own stack of reusable wait objects, filled with _poolInitialSize of them on first
// use; a request pops one, or makes a new one when the stack is empty, and gives it its deadline (the
// clock now + seconds). The sequence runner asks the wait once a frame: it keeps waiting while the clock
// is before the deadline, and on the first ask at or after it goes back onto its stack and reports done.
// So a wait is only ever handed out again after it has reported done, and the sequence that had it never
// asks it again. A wait whose sequence is stopped before its deadline never reports done and is not
// reused; the stack simply makes another one when it runs dry.
// The pools are process-wide and own every wait they made; main thread only, like every sequence.

#include "engine/core/Sequence.h"

#include <memory>
#include <vector>

namespace Tallowmere::Core {

class BetterWaitForSeconds {
public:
    // How many waits a pool makes the first time it is asked for one.
    static constexpr int _poolInitialSize = 4;

    enum class Clock {
        GameTime, // scaled game time
        Realtime, // real time since the application started
    };

    // One stack of reusable waits on one clock. BetterWaitForSeconds keeps one per clock; a test may make
    // its own.
    class Pool {
    public:
        explicit Pool(Clock clock);
        ~Pool();
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;

        // A wait due at the pool's clock now + seconds, for co_await. It stays the pool's; the caller
        // keeps no reference to it after the wait.
        Engine::CustomWait& Request(float seconds);

        // Waits on the stack, ready to be handed out.
        int Available() const { return static_cast<int>(m_stack.size()); }
        // Waits this pool has made in all.
        int Made() const { return static_cast<int>(m_made.size()); }

    private:
        class PooledWait;
        double Now() const;
        void Fill(int count);

        Clock m_clock;
        std::vector<std::unique_ptr<PooledWait>> m_made;
        std::vector<PooledWait*> m_stack;
    };

    // A wait due at the current game time + seconds.
    static Engine::CustomWait& Wait(float seconds) { return GameTimePool().Request(seconds); }
    // A wait due at the time since the application started + seconds.
    static Engine::CustomWait& WaitRealtime(float seconds) { return RealtimePool().Request(seconds); }

    static Pool& GameTimePool();
    static Pool& RealtimePool();
};

} // namespace Tallowmere::Core
