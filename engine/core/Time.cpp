#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"

#include <cmath>

namespace Tallowmere::Engine {

TimeState& Time::State() {
    if (World* world = World::Current()) return world->GetTime();
    // With no current world, one shared default state stands in, so reads work and settings made
    // then stay in it.
    static TimeState detached;
    return detached;
}

float Time::GameTime() {
    const TimeState& t = State();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::GameTimeExact() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::DeltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
double Time::RealtimeExact() {
    return State().realtime;
}
float Time::TimeSinceLevelLoad() {
    const TimeState& t = State();
    return static_cast<float>(t.time - t.sceneLoadTime);
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    if (!(step > 0.0f)) {
        Log::Error("The fixed step must be greater than 0");
        return;
    }
    State().fixedDeltaTime = step;
}
float Time::FixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("The time scale must be a finite number of 0 or more; it stays " +
                     Text::ToText(State().timeScale));
        return;
    }
    State().timeScale = scale;
}
uint64_t Time::FrameCount() {
    return State().frameCount;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

} // namespace Tallowmere::Engine
