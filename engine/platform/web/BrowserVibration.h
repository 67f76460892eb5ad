#pragma once
// Haptics in the browser: each request that played becomes a short vibration pattern of the phone
// (navigator.vibrate). Browsers without a vibrator, or that refuse before the first touch, feel nothing;
// the request still reached every other listener. Owned by the web shell, attached while it lives.
// Browser build only.

#include "engine/platform/Haptics.h"

#include <vector>

namespace Tallowmere::Engine::Web {

class BrowserVibration final : public HapticsListener {
public:
    BrowserVibration();
    ~BrowserVibration() override;
    BrowserVibration(const BrowserVibration&) = delete;
    BrowserVibration& operator=(const BrowserVibration&) = delete;

    void OnHaptic(const HapticRequest& request) override;

    // Milliseconds on, off, on... for a kind; empty for None.
    static std::vector<int> PatternFor(HapticKind kind);
};

} // namespace Tallowmere::Engine::Web
