/*
 * Collects parameters, states and transitions from chained calls into plain lists, and creates a
 * controller only when Build() replays those lists into it. Adding a state or a transition records
 * its kind in m_last, and the settings reach the newest entry through LastState() or
 * LastTransition(), which throw when the other kind came last. Parameter calls leave m_last alone,
 * so one may stand between a state and its settings. Names stay text until Build(), so a
 * transition may name a state that is added later.
 */
#include "engine/animation/AnimatorControllerBuilder.h"

#include <stdexcept>

namespace Tallowmere::Engine {

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) : m_name(std::move(name)) {}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Trigger;
    m_parameters.push_back(std::move(p));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Bool;
    p.defaultBool = defaultValue;
    m_parameters.push_back(std::move(p));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Float;
    p.defaultFloat = defaultValue;
    m_parameters.push_back(std::move(p));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Int;
    p.defaultInt = defaultValue;
    m_parameters.push_back(std::move(p));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, AssetPtr<AnimationClip> clip) {
    // The speed stays 1 and the speed parameter empty unless Speed() or SpeedParameter() follows.
    m_states.push_back(StateEntry{std::move(name), std::move(clip), 1.0f, {}});
    m_last = Last::State;
    return *this;
}

// m_last becomes State only after an entry was pushed, so back() has an element here. The
// reference holds only until the next State() call, which may reallocate the list, so callers use
// it at once.
AnimatorControllerBuilder::StateEntry& AnimatorControllerBuilder::LastState(const char* setting) {
    if (m_last != Last::State) {
        throw std::logic_error(std::string("AnimatorControllerBuilder '") + m_name + "': " + setting +
                               "() must follow State()");
    }
    return m_states.back();
}

// For example, State("Idle").If("Go") throws with "If() must follow Transition() or AnyState()",
// because the state was the last entry.
AnimatorStateTransition& AnimatorControllerBuilder::LastTransition(const char* setting) {
    if (m_last != Last::Transition) {
        throw std::logic_error(std::string("AnimatorControllerBuilder '") + m_name + "': " + setting +
                               "() must follow Transition() or AnyState()");
    }
    return m_transitions.back().transition;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Speed(float speed) {
    LastState("Speed").speed = speed;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::SpeedParameter(std::string parameter) {
    LastState("SpeedParameter").speedParameter = std::move(parameter);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Default() {
    // Copies the name, not a position, so states added later don't disturb it. The last call of
    // Default() or DefaultState() wins.
    m_defaultState = LastState("Default").name;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string name) {
    m_defaultState = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(std::string from, std::string to) {
    m_transitions.push_back(TransitionEntry{false, std::move(from), std::move(to), {}});
    m_last = Last::Transition;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AnyState(std::string to) {
    // The source name stays empty; Build() goes by the flag to tell the two kinds apart.
    m_transitions.push_back(TransitionEntry{true, {}, std::move(to), {}});
    m_last = Last::Transition;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Condition(AnimatorConditionMode mode,
                                                                std::string parameter, float threshold,
                                                                const char* setting) {
    // Conditions pile up on the same transition and must all hold: If("Armed").Greater("Speed",
    // 0.5f) needs both. The index -1 stands until the controller resolves the parameter's name.
    LastTransition(setting).conditions.push_back(
        AnimatorCondition{mode, std::move(parameter), threshold, -1});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::If(std::string parameter) {
    return Condition(AnimatorConditionMode::If, std::move(parameter), 0.0f, "If");
}
AnimatorControllerBuilder& AnimatorControllerBuilder::IfNot(std::string parameter) {
    return Condition(AnimatorConditionMode::IfNot, std::move(parameter), 0.0f, "IfNot");
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Greater(std::string parameter, float threshold) {
    return Condition(AnimatorConditionMode::Greater, std::move(parameter), threshold, "Greater");
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Less(std::string parameter, float threshold) {
    return Condition(AnimatorConditionMode::Less, std::move(parameter), threshold, "Less");
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Equals(std::string parameter, int value) {
    // Thresholds are floats for every mode, so the int is cast; whole numbers up to 16777216 in
    // size keep their exact value.
    return Condition(AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value),
                     "Equals");
}
AnimatorControllerBuilder& AnimatorControllerBuilder::NotEqual(std::string parameter, int value) {
    return Condition(AnimatorConditionMode::NotEqual, std::move(parameter), static_cast<float>(value),
                     "NotEqual");
}

AnimatorControllerBuilder& AnimatorControllerBuilder::ExitTime(float normalizedTime) {
    AnimatorStateTransition& t = LastTransition("ExitTime");
    // An exit time counts only with this flag set; 0.5 lets the transition leave halfway through
    // the source state.
    t.hasExitTime = true;
    t.exitTime = normalizedTime;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Duration(float seconds) {
    AnimatorStateTransition& t = LastTransition("Duration");
    t.hasFixedDuration = true;
    t.duration = seconds;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::NormalizedDuration(float fraction) {
    AnimatorStateTransition& t = LastTransition("NormalizedDuration");
    // Shares the duration field with Duration(), so the later call decides the unit. A fraction of
    // 0.25 from a 2 second state fades for 0.5 seconds.
    t.hasFixedDuration = false;
    t.duration = fraction;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Offset(float normalizedTime) {
    LastTransition("Offset").offset = normalizedTime;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::CanTransitionToSelf(bool allowed) {
    LastTransition("CanTransitionToSelf").canTransitionToSelf = allowed;
    return *this;
}

// Copies from the lists and leaves them intact, so each call makes a separate controller, though
// the controllers share clips.
std::shared_ptr<AnimatorController> AnimatorControllerBuilder::Build() const {
    auto controller = std::make_shared<AnimatorController>(m_name);
    // Parameters go in first, because speed parameters and conditions are looked up among them by
    // name.
    for (const AnimatorControllerParameter& p : m_parameters)
        controller->AddParameter(p);
    for (const StateEntry& s : m_states) {
        controller->AddState(s.name, s.clip, s.speed);
        if (!s.speedParameter.empty()) controller->SetSpeedParameter(s.name, s.speedParameter);
    }
    // Needs the states in place. When no default was named, the first state added keeps that role.
    if (!m_defaultState.empty()) controller->SetDefaultState(m_defaultState);
    // Transitions come last, once both their end states exist, and in call order, since a state
    // tries its transitions in order.
    for (const TransitionEntry& t : m_transitions) {
        if (t.fromAnyState) {
            controller->AddAnyStateTransition(t.to, t.transition);
        } else {
            controller->AddTransition(t.from, t.to, t.transition);
        }
    }
    return controller;
}

} // namespace Tallowmere::Engine
