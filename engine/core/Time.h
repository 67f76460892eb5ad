#pragma once
// Frame time of the current world. Game time is scaled by the time scale; unscaled time is not (its
// delta capped at 1/3 s); real time is the host clock since start and keeps running while the app is
// paused. Inside physics-step handlers DeltaTime() reads the fixed step and GameTime() the fixed time.

#include <cstdint>

namespace Tallowmere::Engine {

struct TimeState {
    // The most physics steps one frame runs, whatever the time scale or the fixed step: 20 s of scaled
    // time at the default step, a time scale of 60 in the longest frame. Time beyond is dropped, so the
    // physics falls behind the game clock instead of hanging the frame.
    static constexpr int kMaxPhysicsStepsPerFrame = 1000;

    double time = 0.0;      // scaled game time
    double fixedTime = 0.0; // scaled time of the last physics step
    double unscaledTime = 0.0;
    double realtime = 0.0;      // host clock since start
    double sceneLoadTime = 0.0; // game time when the scene was loaded
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
    bool warnedStepCap = false; // the step cap is reported once
};

class Time {
public:
    static float GameTime();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float RealtimeSinceStartup();
    static float TimeSinceLevelLoad();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float FixedTime();
    static float TimeScale();
    // 0 or more and finite (anything else is refused with a warning); takes effect from the next
    // frame's delta.
    static void SetTimeScale(float scale);
    static uint64_t FrameCount();
    static bool InFixedStep();

    // Double-precision readings for code that compares deadlines.
    static double GameTimeExact();
    static double RealtimeExact();

    static TimeState& State();
};

} // namespace Tallowmere::Engine
