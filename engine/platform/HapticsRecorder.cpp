/*
 * Collects requests by registering with Haptics on construction and leaving on destruction, so
 * only requests made during its lifetime are counted.
 */
#include "engine/platform/HapticsRecorder.h"

#include <algorithm>

namespace Tallowmere::Engine {

HapticsRecorder::HapticsRecorder() {
    Haptics::AddListener(this);
}

HapticsRecorder::~HapticsRecorder() {
    Haptics::RemoveListener(this);
}

int HapticsRecorder::Count(HapticKind kind) const {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [kind](const HapticRequest& r) { return r.kind == kind; }));
}

// Requests made while haptics are off appear in Count but not here.
int HapticsRecorder::PlayedCount(HapticKind kind) const {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [kind](const HapticRequest& r) {
        return r.kind == kind && r.played;
    }));
}

} // namespace Tallowmere::Engine
