#include "engine/animation/AnimationClip.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tallowmere::Engine {

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    t.Property("curves", &AnimationClip::Curves, &AnimationClip::SetCurves);
    t.Property("events", &AnimationClip::Events, &AnimationClip::SetEvents);
    t.Property("length", &AnimationClip::ExplicitLength, &AnimationClip::SetLength);
    t.Property("looping", &AnimationClip::IsLooping, &AnimationClip::SetLooping);
}

AnimationClip::AnimationClip(std::string name) {
    SetName(std::move(name));
}

float AnimationClip::Length() const {
    // A negative stored length means none was set. The length is then the latest end: curves
    // ending at 1 and 1.5 s with a last event at 2 s give 2.
    if (m_length >= 0.0f) return m_length;
    float length = 0.0f;
    for (const AnimationCurveBinding& binding : m_curves) {
        if (!binding.curve.keys.empty()) length = std::max(length, binding.curve.keys.back().time);
    }
    if (!m_events.empty()) length = std::max(length, m_events.back().time);
    return length;
}

void AnimationClip::SetLength(float seconds) {
    // NaN compares false with everything, so it would slip past the sign test below and be stored.
    if (std::isnan(seconds)) throw std::invalid_argument("AnimationClip '" + Name() + "': length is NaN");
    m_length = seconds < 0.0f ? -1.0f : seconds;
}

void AnimationClip::SetCurve(std::string path, std::string type, std::string property, Curve curve) {
    auto same = [&](const AnimationCurveBinding& b) {
        return b.path == path && b.type == type && b.property == property;
    };
    auto it = std::find_if(m_curves.begin(), m_curves.end(), same);
    // An empty curve is a request to remove the binding. Removing one that isn't there returns
    // early and leaves the version unchanged.
    if (curve.keys.empty()) {
        if (it == m_curves.end()) return;
        m_curves.erase(it);
    } else if (it != m_curves.end()) {
        it->curve = std::move(curve);
    } else {
        m_curves.push_back({std::move(path), std::move(type), std::move(property), std::move(curve)});
    }
    ++m_version;
}

const AnimationCurveBinding* AnimationClip::FindCurve(std::string_view path, std::string_view type,
                                                      std::string_view property) const {
    for (const AnimationCurveBinding& b : m_curves) {
        if (b.path == path && b.type == type && b.property == property) return &b;
    }
    return nullptr;
}

void AnimationClip::ClearCurves() {
    if (m_curves.empty()) return;
    m_curves.clear();
    ++m_version;
}

void AnimationClip::SetCurves(std::vector<AnimationCurveBinding> curves) {
    m_curves.clear();
    // Going through SetCurve means a repeated binding replaces the earlier one, and an empty curve
    // drops it.
    for (AnimationCurveBinding& c : curves)
        SetCurve(std::move(c.path), std::move(c.type), std::move(c.property), std::move(c.curve));
    // Counts the clearing too, so passing an empty list still changes the version.
    ++m_version;
}

void AnimationClip::CheckEvent(const AnimationEvent& event) const {
    if (!std::isfinite(event.time) || event.time < 0.0f) {
        throw std::invalid_argument("AnimationClip '" + Name() + "': event '" + event.functionName +
                                    "' has an invalid time");
    }
    if (event.functionName.empty()) {
        throw std::invalid_argument("AnimationClip '" + Name() + "': event without a function name");
    }
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    // Every event is checked before anything is stored, so a throw leaves the current events as
    // they were. Rejecting NaN also keeps the sort's comparison consistent.
    for (const AnimationEvent& e : events)
        CheckEvent(e);
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    m_events = std::move(events);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    CheckEvent(event);
    // Finds the place after events with an equal time, so ties keep the order they were added in.
    // With times 0.5, 1, 1 and 2, a new event at 1 goes in just before 2.
    auto it = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(it, std::move(event));
}

void AnimationClip::ClearEvents() {
    m_events.clear();
}

} // namespace Tallowmere::Engine
