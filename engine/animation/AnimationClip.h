#pragma once
// A data asset of keyframed curves bound to properties below an animator, and of animation events at
// clip times. Shared by the controller states that play it (hold it in a std::shared_ptr). Editing the
// curves of a clip that animators already use makes them bind it again at their next step.

#include "engine/animation/AnimationCurveBinding.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class AnimationClip final : public Object {
public:
    explicit AnimationClip(std::string name = "AnimationClip");

    // Seconds. Unless set, the time of the last key of any curve or of the last event.
    float Length() const;
    // A negative length goes back to the derived one. Throws std::invalid_argument for NaN.
    void SetLength(float seconds);
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }

    // Replaces the curve of that path, type and property, or adds it; an empty curve removes it.
    void SetCurve(std::string path, std::string type, std::string property, Curve curve);
    const AnimationCurveBinding* FindCurve(std::string_view path, std::string_view type,
                                           std::string_view property) const;
    const std::vector<AnimationCurveBinding>& Curves() const { return m_curves; }
    void ClearCurves();

    // Events are kept in time order (equal times in the order added). Throws std::invalid_argument for a
    // negative or non-finite time or an empty function name.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    void ClearEvents();

    // Counts changes of the curves; animators compare it with the one they bound.
    uint32_t Version() const { return m_version; }

private:
    std::vector<AnimationCurveBinding> m_curves;
    std::vector<AnimationEvent> m_events;
    float m_length = -1.0f;
    bool m_loop = false;
    uint32_t m_version = 0;
};

} // namespace Tallowmere::Engine
