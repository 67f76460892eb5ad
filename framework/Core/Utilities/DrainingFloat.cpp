#include "framework/Core/Utilities/DrainingFloat.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::Core {

void DrainingFloat::Reflect(Engine::TypeBuilder<DrainingFloat>& t) {
    t.Field("OnJustDrained", &DrainingFloat::OnJustDrained);
    t.Field("Max", &DrainingFloat::Max);
    t.Field("Loop", &DrainingFloat::Loop);
    t.Field("Current", &DrainingFloat::Current);
}

void DrainingFloat::Update(float deltaTime) {
    m_justDrained = false;
    Current -= deltaTime;
    if (Current <= 0.0f && !m_isDrained) {
        m_justDrained = true;
        // A looping value starts its next round full: the overshoot below 0 is dropped.
        if (Loop) Current = Max;
        OnJustDrained.Invoke();
    }
    m_isDrained = Current <= 0.0f;
}

void DrainingFloat::ClampedChange(float change) {
    Current = std::clamp(Current + change, 0.0f, std::max(Max, 0.0f));
}

} // namespace Tallowmere::Core
