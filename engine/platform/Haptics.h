#pragma once
// The haptics service: play a feedback kind, switch haptics on or off (on at start, not saved). On
// desktops a connected gamepad rumbles; otherwise nothing is felt. Every request, played or not, goes to
// the attached listeners (HapticsRecorder in tests). Process-wide and static.

#include <cstdint>
#include <string_view>

namespace Tallowmere::Engine {

// Stored as these integers in content.
enum class HapticKind : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9, // plays nothing
};

std::string_view HapticKindName(HapticKind kind);

struct HapticRequest {
    HapticKind kind = HapticKind::None;
    // Whether it was felt-worthy: haptics on and a kind other than None.
    bool played = false;
    uint64_t frame = 0;
};

// What a request becomes on a device (a gamepad rumble), and who hears about requests.
class HapticsListener {
public:
    virtual ~HapticsListener() = default;
    virtual void OnHaptic(const HapticRequest& request) = 0;
};

class Haptics {
public:
    static void Play(HapticKind kind);
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    // Listeners are not owned; remove one before it is destroyed.
    static void AddListener(HapticsListener* listener);
    static void RemoveListener(HapticsListener* listener);
};

} // namespace Tallowmere::Engine
