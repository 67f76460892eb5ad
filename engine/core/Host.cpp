/*
 * Drives a world frame by frame: it picks each frame's delta, passes it to World::Frame and counts
 * the frame. The run loops repeat RunFrame and stop between frames once the application asks to
 * quit. Under a fixed delta, time advances only inside RunFrame, so deltas and Clock() do not
 * depend on machine speed.
 */
#include "engine/core/Host.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"

#include <chrono>

namespace Tallowmere::Engine {

Host::Host(World& world) : m_world(world) {
    m_realStart = Now();
}

double Host::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Host::SetFixedDelta(double seconds) {
    m_fixedDelta = seconds > 0.0 ? seconds : 0.0;
}

double Host::Clock() const {
    return UsesVirtualClock() ? m_virtualClock : Now() - m_realStart;
}

void Host::RunFrame() {
    double delta;
    if (UsesVirtualClock()) {
        m_virtualClock += m_fixedDelta;
        delta = m_fixedDelta;
    } else {
        double now = Clock();
        // The first frame has no previous one: it counts as a nominal 60 Hz frame.
        delta = m_started ? now - m_lastFrameClock : 1.0 / 60.0;
        m_lastFrameClock = now;
    }
    m_started = true;
    ++m_frames;
    m_world.Frame(delta);
}

int Host::RunFrames(int count) {
    int run = 0;
    for (; run < count && !Application::IsQuitRequested(); ++run)
        RunFrame();
    return run;
}

int Host::RunSeconds(double seconds) {
    double end = Clock() + seconds;
    int run = 0;
    // The tolerance absorbs rounding: from 0, ten steps of 0.1 sum to 0.9999999999999999, and
    // without it a one-second run would take an eleventh frame.
    while (Clock() < end - 1e-12 && !Application::IsQuitRequested()) {
        RunFrame();
        ++run;
    }
    return run;
}

bool Host::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (Application::IsQuitRequested()) return false;
        RunFrame();
    }
    // The last frame may have met the condition; with maxFrames 0 this is the only check.
    return done();
}

} // namespace Tallowmere::Engine
