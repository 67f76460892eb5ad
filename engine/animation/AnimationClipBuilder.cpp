/*
 * Collects curves and events in plain member lists and turns them into a clip only at the end. The
 * chained setters store what they are given and return the builder; the ones for vectors, colours
 * and active flags first split their keys into float curves through Linear or Steps and pass these
 * to Property. Build then replays the lists into a new clip through its own setters, so the clip's
 * checks and replacement rules apply there and not while chaining. The order of calls matters only
 * among curves of the same name and events of the same time.
 */
#include "engine/animation/AnimationClipBuilder.h"

#include "engine/core/Mathf.h"

#include <algorithm>

namespace Tallowmere::Engine {

AnimationClipBuilder::AnimationClipBuilder(std::string name) : m_name(std::move(name)) {}

AnimationClipBuilder& AnimationClipBuilder::Length(float seconds) {
    m_length = seconds;
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Loop(bool loop) {
    m_loop = loop;
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Property(std::string path, std::string type, std::string property,
                                                     Curve curve) {
    // No check for duplicates here: when two entries share path, type and property, Build sets
    // both in turn and the later one wins.
    m_curves.push_back({std::move(path), std::move(type), std::move(property), std::move(curve)});
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::TransformCurve(std::string path, std::string property,
                                                           Curve curve) {
    return Property(std::move(path), "Transform", std::move(property), std::move(curve));
}

AnimationClipBuilder&
AnimationClipBuilder::TransformKeys(std::string path, const std::string& property,
                                    const std::vector<std::pair<float, Vector3>>& keys) {
    static const char* const axes[] = {".x", ".y", ".z"};
    // One curve per axis, so path is copied each time and not moved. Keys (0, (1,2,3)) and (1,
    // (4,2,3)) for "localPosition" give localPosition.x from 1 to 4 and constant .y and .z.
    for (int axis = 0; axis < 3; ++axis) {
        Points points;
        for (const auto& [time, value] : keys)
            points.emplace_back(time, value[axis]);
        TransformCurve(path, property + axes[axis], Linear(points));
    }
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::ActiveKeys(std::string path, const ActiveKeyList& keys) {
    Points points;
    for (const auto& [time, active] : keys)
        points.emplace_back(time, active ? 1.0f : 0.0f);
    // Steps and not Linear, because active is tested against 0.5: a straight line from 1 at 0 s to
    // 0 at 1 s would switch off halfway instead of at the key.
    return Property(std::move(path), "GameObject", "active", Steps(points));
}

AnimationClipBuilder& AnimationClipBuilder::ColorCurve(std::string path, const std::string& type,
                                                       const std::string& property,
                                                       const ColorKeyList& keys) {
    static const char* const channels[] = {".r", ".g", ".b", ".a"};
    // The suffixes must stay in the order of the components of ToVector4: r, g, b, a.
    for (int c = 0; c < 4; ++c) {
        Points points;
        for (const auto& [time, color] : keys)
            points.emplace_back(time, color.ToVector4()[c]);
        Property(path, type, property + channels[c], Linear(points));
    }
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::EventAt(float time, std::string functionName) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    return EventAt(std::move(event));
}

AnimationClipBuilder& AnimationClipBuilder::EventAt(AnimationEvent event) {
    m_events.push_back(std::move(event));
    return *this;
}

std::shared_ptr<AnimationClip> AnimationClipBuilder::Build() const {
    auto clip = std::make_shared<AnimationClip>(m_name);
    // The initial -1 passes through unchanged and leaves the length derived; NaN throws here.
    clip->SetLength(m_length);
    clip->SetLooping(m_loop);
    for (const AnimationCurveBinding& c : m_curves)
        clip->SetCurve(c.path, c.type, c.property, c.curve);
    for (const AnimationEvent& e : m_events)
        clip->AddEvent(e);
    return clip;
}

namespace {

std::vector<std::pair<float, float>> Sorted(const std::vector<std::pair<float, float>>& points) {
    std::vector<std::pair<float, float>> sorted = points;
    // Stable, so points of equal time keep the order they were given in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return sorted;
}

} // namespace

Curve AnimationClipBuilder::Linear(const Points& points) {
    std::vector<std::pair<float, float>> p = Sorted(points);
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < p.size(); ++i) {
        Keyframe k{p[i].first, p[i].second, 0.0f, 0.0f};
        // Each tangent is the slope to the neighbour: (0, 0) and (0.25, -70) give -70 / 0.25 =
        // -280 on the facing sides. The outer sides of the first and last key stay 0, which keeps
        // the curve flat there. Keys of equal time also keep 0, since their slope would divide by
        // zero.
        if (i > 0 && p[i].first > p[i - 1].first)
            k.inTangent = (p[i].second - p[i - 1].second) / (p[i].first - p[i - 1].first);
        if (i + 1 < p.size() && p[i + 1].first > p[i].first)
            k.outTangent = (p[i + 1].second - p[i].second) / (p[i + 1].first - p[i].first);
        keys.push_back(k);
    }
    return Curve(std::move(keys));
}

Curve AnimationClipBuilder::Steps(const Points& points) {
    std::vector<std::pair<float, float>> p = Sorted(points);
    std::vector<Keyframe> keys;
    for (const auto& [time, value] : p)
        keys.push_back(Keyframe{time, value, Mathf::Infinity, Mathf::Infinity});
    return Curve(std::move(keys));
}

} // namespace Tallowmere::Engine
