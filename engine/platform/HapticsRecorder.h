#pragma once
// Keeps every haptics request in memory, for tests. Attaches itself while it lives.

#include "engine/platform/Haptics.h"

#include <vector>

namespace Tallowmere::Engine {

class HapticsRecorder final : public HapticsListener {
public:
    HapticsRecorder();
    ~HapticsRecorder() override;
    HapticsRecorder(const HapticsRecorder&) = delete;
    HapticsRecorder& operator=(const HapticsRecorder&) = delete;

    void OnHaptic(const HapticRequest& request) override { requests.push_back(request); }
    // Requests of that kind (played or not), and those that played.
    int Count(HapticKind kind) const;
    int PlayedCount(HapticKind kind) const;

    std::vector<HapticRequest> requests;
};

} // namespace Tallowmere::Engine
