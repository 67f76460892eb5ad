#include "engine/platform/web/BrowserVibration.h"

#include <emscripten/html5.h>

namespace Tallowmere::Engine::Web {

BrowserVibration::BrowserVibration() {
    Haptics::AddListener(this);
}

BrowserVibration::~BrowserVibration() {
    Haptics::RemoveListener(this);
}

// The same lengths as the gamepad rumbles; the notifications are felt as two or three pulses, since a
// phone's motor has one strength.
std::vector<int> BrowserVibration::PatternFor(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        return {10};
    case HapticKind::Success:
        return {30, 60, 30};
    case HapticKind::Warning:
        return {40, 50, 40};
    case HapticKind::Failure:
        return {50, 50, 50, 50, 50};
    case HapticKind::LightImpact:
        return {15};
    case HapticKind::MediumImpact:
        return {25};
    case HapticKind::HeavyImpact:
        return {45};
    case HapticKind::RigidImpact:
        return {20};
    case HapticKind::SoftImpact:
        return {35};
    case HapticKind::None:
        break;
    }
    return {};
}

void BrowserVibration::OnHaptic(const HapticRequest& request) {
    if (!request.played) return;
    std::vector<int> pattern = PatternFor(request.kind);
    if (pattern.empty()) return;
    emscripten_vibrate_pattern(pattern.data(), static_cast<int>(pattern.size()));
}

} // namespace Tallowmere::Engine::Web
