#pragma once
// Sets up an AnimationClip compactly in code:
//   auto windUp = AnimationClipBuilder("WindUp")
//                     .Length(0.3f)
//                     .TransformCurve("Arm", "localRotation.x", AnimationClipBuilder::Linear({{0, 0}, {0.3f,
//                     -70}})) .EventAt(0.25f, "Throw") .Build();
// A value type; Build() may be called more than once and makes a new clip each time.

#include "engine/animation/AnimationClip.h"
#include "engine/core/MathTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {

class AnimationClipBuilder {
public:
    using Points = std::vector<std::pair<float, float>>;
    using ColorKeyList = std::vector<std::pair<float, Tallowmere::Engine::Color>>;
    using ActiveKeyList = std::vector<std::pair<float, bool>>;

    explicit AnimationClipBuilder(std::string name);

    // Seconds; without it the clip ends at its last key or event.
    AnimationClipBuilder& Length(float seconds);
    AnimationClipBuilder& Loop(bool loop = true);
    // Any property (see AnimationCurveBinding for the names).
    AnimationClipBuilder& Property(std::string path, std::string type, std::string property,
                                   Tallowmere::Engine::Curve curve);
    // A transform property of the object at `path`: "localPosition.x", "localRotation.y", "localScale.z"...
    AnimationClipBuilder& TransformCurve(std::string path, std::string property,
                                         Tallowmere::Engine::Curve curve);
    // The three channels of localPosition, localRotation (Euler degrees) or localScale at once, linear
    // between the keys.
    AnimationClipBuilder& TransformKeys(std::string path, const std::string& property,
                                        const std::vector<std::pair<float, Vector3>>& keys);
    // The active flag of the object at `path`, switching at each key.
    AnimationClipBuilder& ActiveKeys(std::string path, const ActiveKeyList& keys);
    // A registered colour property ("Image", "color"), linear between the keys on all four channels.
    AnimationClipBuilder& ColorCurve(std::string path, const std::string& type, const std::string& property,
                                     const ColorKeyList& keys);
    AnimationClipBuilder& EventAt(float time, std::string functionName);
    AnimationClipBuilder& EventAt(AnimationEvent event);

    std::shared_ptr<AnimationClip> Build() const;

    // A curve through the points, straight between them (and flat outside).
    static Tallowmere::Engine::Curve Linear(const Points& points);
    // A curve that holds each point's value until the next point.
    static Tallowmere::Engine::Curve Steps(const Points& points);

private:
    std::string m_name;
    float m_length = -1.0f;
    bool m_loop = false;
    std::vector<AnimationCurveBinding> m_curves;
    std::vector<AnimationEvent> m_events;
};

} // namespace Tallowmere::Engine
