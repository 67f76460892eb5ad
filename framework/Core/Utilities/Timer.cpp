#include "framework/Core/Utilities/Timer.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace Tallowmere::Core {

Timer::Timer(float duration, bool loop, std::function<void()> callback, bool autoStart)
    : Duration(duration), Loop(loop) {
    if (callback) Tick.Add(std::move(callback));
    if (autoStart) StarTimer();
}

Timer::~Timer() {
    *m_alive = false;
    m_loop.Stop();
}

void Timer::StarTimer() {
    if (m_isRunning) return;
    Engine::World* world = Engine::World::Current();
    if (!world) throw std::logic_error("A Timer can only start while a world exists");
    // A loop stopped earlier may still wait for its next frame; it must not run beside the new one.
    m_loop.Stop();
    _stopFlag = false;
    m_isRunning = true;
    m_elapsedTime = 0.0f;
    m_loop = world->StartTask(RunLoop(m_alive, ++m_generation));
}

void Timer::StopTimer() {
    m_isRunning = false;
    _stopFlag = true;
}

double Timer::Now() const {
    return ScaledTime ? Engine::Time::GameTimeExact() : Engine::Time::RealtimeExact();
}

Engine::Sequence Timer::RunLoop(std::shared_ptr<const bool> alive, unsigned generation) {
    // `alive` and `generation` are checked after every tick: a handler may destroy or restart the timer.
    auto replaced = [&] { return !*alive || generation != m_generation; };
    double start = Now();
    for (;;) {
        m_elapsedTime = static_cast<float>(Now() - start);
        if (m_elapsedTime >= Duration) {
            if (!_stopFlag) {
                Tick.Raise();
                if (replaced()) co_return;
            }
            if (!Loop || _stopFlag) break;
            start = Now();
            // Without a positive period the next tick is due at once: one tick a frame, not an endless loop.
            if (Duration > 0.0f) continue;
        }
        co_await Engine::WaitFrame{};
        if (_stopFlag) break;
    }
    m_isRunning = false;
}

} // namespace Tallowmere::Core
