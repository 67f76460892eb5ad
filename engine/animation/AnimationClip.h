#pragma once
// A data asset of keyframed curves bound to properties below an animator, and of animation events at
// clip times. Shared by the controller states that play it (code holds the clips it makes in a
// std::shared_ptr; the content's asset database holds the authored ones). Editing the curves of a clip
// that animators already use makes them bind it again at their next step. Authored:
//   {"asset": {"$type": "AnimationClip", "looping": false, "length": -1,
//              "curves": [{"path": "Arm", "type": "Transform", "property": "localRotation.x",
//                          "curve": [[0, 0], [0.25, -70]]}],
//              "events": [{"time": 0.2, "functionName": "Release", "floatParameter": 1}]}}

#include "engine/animation/AnimationCurveBinding.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/content/DataAsset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class AnimationClip final : public DataAsset {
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
    // Replaces every curve (a later curve of the same path, type and property wins; empty ones are
    // dropped).
    void SetCurves(std::vector<AnimationCurveBinding> curves);

    // Events are kept in time order (equal times in the order added). Throws std::invalid_argument for a
    // negative or non-finite time or an empty function name.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    void ClearEvents();
    // Replaces every event (checked like AddEvent: on an error nothing changes).
    void SetEvents(std::vector<AnimationEvent> events);

    // Counts changes of the curves; animators compare it with the one they bound.
    uint32_t Version() const { return m_version; }

    static void Reflect(TypeBuilder<AnimationClip>& t);

private:
    // The length set, or -1 when it is derived from the keys and events.
    float ExplicitLength() const { return m_length; }
    void CheckEvent(const AnimationEvent& event) const;

    std::vector<AnimationCurveBinding> m_curves;
    std::vector<AnimationEvent> m_events;
    float m_length = -1.0f;
    bool m_loop = false;
    uint32_t m_version = 0;
};

} // namespace Tallowmere::Engine
