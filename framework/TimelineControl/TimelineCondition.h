#pragma once

namespace Tallowmere::Engine {
class Component;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::TimelineControl {

// What must hold before a group of timed actions runs. A plain record owned by its group; the kinds are
// CountdownCondition and TargetPassesLine. IsConditionMet is the answer; the two hooks let a driver keep
// it up to date without knowing the kind: Reached when the group's turn comes (a countdown starts
// counting then), Refresh once a frame while the group waits (a line test looks again).
class TimelineCondition {
public:
    virtual ~TimelineCondition() = default;

    bool IsConditionMet = false;

    // `runner` is the component that runs any timed sequence the condition needs.
    virtual void Reached(Engine::Component& runner) { (void)runner; }
    virtual void Refresh() {}

    static void Reflect(Engine::TypeBuilder<TimelineCondition>& t);
};

} // namespace Tallowmere::TimelineControl
