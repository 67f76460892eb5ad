#pragma once

#include "engine/content/EventList.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A value that drains with time towards 0: a cooldown, a charge gauge, a respawn wait. Plain data that
// components embed (content gives Max, Loop, Current and OnJustDrained); the owner calls Update with its
// frame's delta. A non-looping value reports JustDrained once, on the update that crosses 0, and stays
// drained (Current keeps falling below 0) until refilled; a looping one refills to Max at that update.
//
//     DrainingFloat _cooldown{0.5f};            // Max = Current = 0.5
//     void Update() override { _cooldown.Update(Time::DeltaTime()); if (_cooldown.IsDrained()) Fire(); }
//     void Fire() { ...; _cooldown.SetToMax(); }
struct DrainingFloat {
    // Invoked on the update that drains the value.
    Engine::EventList<> OnJustDrained;
    float Max = 0.0f;
    bool Loop = false;
    float Current = 0.0f;

    DrainingFloat() = default;
    // Max = Current = `maxAndCurrent`.
    explicit DrainingFloat(float maxAndCurrent) : Max(maxAndCurrent), Current(maxAndCurrent) {}
    DrainingFloat(float max, float current, bool loop) : Max(max), Loop(loop), Current(current) {}

    // Current / Max, and 1 - that; 0 and 1 for a Max of 0 (nothing to drain).
    float Ratio() const { return Max == 0.0f ? 0.0f : Current / Max; }
    float RatioTillDrain() const { return 1.0f - Ratio(); }
    // True only after the update that drained the value.
    bool JustDrained() const { return m_justDrained; }
    bool IsDrained() const { return m_isDrained; }

    // Drains by `deltaTime`; see the class comment.
    void Update(float deltaTime);
    void SetToMax() { Current = Max; }
    // Current = clamp(Current + change, 0, Max).
    void ClampedChange(float change);

    static void Reflect(Engine::TypeBuilder<DrainingFloat>& t);

private:
    bool m_justDrained = false;
    bool m_isDrained = false;
};

} // namespace Tallowmere::Core
