#pragma once
// Steps a world's frames with a clock: the real steady clock, or a fixed real delta per frame with a
// virtual clock so that tests and replays repeat exactly.

#include <cstdint>
#include <functional>

namespace Tallowmere::Engine {

class World;

class Host {
public:
    explicit Host(World& world);

    // A fixed real delta per frame (seconds) and a virtual clock; 0 returns to the real clock.
    void SetFixedDelta(double seconds);
    double FixedDelta() const { return m_fixedDelta; }
    bool UsesVirtualClock() const { return m_fixedDelta > 0.0; }

    // Seconds of the host clock since the host was made (virtual under a fixed delta).
    double Clock() const;

    // Runs one frame with the time since the previous one.
    void RunFrame();
    // Runs up to `count` frames; stops early when the application quits. Returns the frames run.
    int RunFrames(int count);
    // Runs frames until `seconds` of host clock have passed (or the application quits).
    int RunSeconds(double seconds);
    // Runs frames until the predicate holds, at most maxFrames; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    uint64_t FramesRun() const { return m_frames; }

private:
    double Now() const;

    World& m_world;
    double m_fixedDelta = 0.0;
    double m_virtualClock = 0.0;
    double m_lastFrameClock = 0.0;
    double m_realStart = 0.0;
    bool m_started = false;
    uint64_t m_frames = 0;
};

} // namespace Tallowmere::Engine
