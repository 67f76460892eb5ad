/*
 * Turns each haptics call into a request stamped with the frame and hands it to the attached
 * listeners in the order they were added. Switching haptics off only clears the request's played
 * flag; the listeners are still called.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace Tallowmere::Engine {

namespace {
struct HapticsState {
    bool enabled = true;
    std::vector<HapticsListener*> listeners;
};
// Built on first use, so a listener can attach itself during static initialisation.
HapticsState& State() {
    static HapticsState state;
    return state;
}
} // namespace

std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        return "Selection";
    case HapticKind::Success:
        return "Success";
    case HapticKind::Warning:
        return "Warning";
    case HapticKind::Failure:
        return "Failure";
    case HapticKind::LightImpact:
        return "LightImpact";
    case HapticKind::MediumImpact:
        return "MediumImpact";
    case HapticKind::HeavyImpact:
        return "HeavyImpact";
    case HapticKind::RigidImpact:
        return "RigidImpact";
    case HapticKind::SoftImpact:
        return "SoftImpact";
    case HapticKind::None:
        return "None";
    }
    // Reached by a value outside the enum, such as 12 cast from content.
    return "None";
}

void Haptics::Play(HapticKind kind) {
    HapticRequest request;
    request.kind = kind;
    request.played = State().enabled && kind != HapticKind::None;
    request.frame = Time::FrameCount();
    // Iterates over a copy so that a listener may add or remove listeners inside OnHaptic; such
    // changes take effect from the next request.
    std::vector<HapticsListener*> listeners = State().listeners;
    for (HapticsListener* l : listeners)
        l->OnHaptic(request);
}

bool Haptics::IsEnabled() {
    return State().enabled;
}

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void Haptics::AddListener(HapticsListener* listener) {
    if (listener) State().listeners.push_back(listener);
}

// Removes every entry for the listener, including repeated ones; an unknown pointer changes
// nothing.
void Haptics::RemoveListener(HapticsListener* listener) {
    auto& l = State().listeners;
    l.erase(std::remove(l.begin(), l.end(), listener), l.end());
}

} // namespace Tallowmere::Engine
