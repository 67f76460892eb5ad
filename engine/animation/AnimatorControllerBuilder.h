#pragma once
// Sets up an AnimatorController compactly in code. Parameters, states and transitions may come in any
// order; the state and transition settings apply to the last State() or Transition() / AnyState():
//   auto rig = AnimatorControllerBuilder("HammerRig")
//                  .Trigger("IsTargeting").Trigger("IsThrown").Trigger("IsCaught")
//                  .State("Idle", idle)
//                  .State("WindUp", windUp)
//                  .State("Throw", throwSwing)
//                  .State("Catch", catchClip)
//                  .Transition("Idle", "WindUp").If("IsTargeting").Duration(0.1f)
//                  .Transition("WindUp", "Throw").If("IsThrown")
//                  .AnyState("Catch").If("IsCaught").Duration(0.05f)
//                  .Transition("Catch", "Idle").ExitTime(1.0f).Duration(0.2f)
//                  .Build();
// The first state is the default unless Default() or DefaultState() says otherwise. A setting in the
// wrong place throws std::logic_error; Build() throws std::invalid_argument for names that do not exist,
// conditions that do not fit their parameter and transitions with neither a condition nor an exit time.

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string name);

    // --- Parameters ---
    AnimatorControllerBuilder& Trigger(std::string name);
    AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0.0f);
    AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);

    // --- States ---
    AnimatorControllerBuilder& State(std::string name, AssetPtr<AnimationClip> clip = nullptr);
    AnimatorControllerBuilder& Speed(float speed);
    // A float parameter that multiplies the state's speed.
    AnimatorControllerBuilder& SpeedParameter(std::string parameter);
    // Makes the last state the default state.
    AnimatorControllerBuilder& Default();
    AnimatorControllerBuilder& DefaultState(std::string name);

    // --- Transitions ---
    AnimatorControllerBuilder& Transition(std::string from, std::string to);
    AnimatorControllerBuilder& AnyState(std::string to);
    AnimatorControllerBuilder& If(std::string parameter);
    AnimatorControllerBuilder& IfNot(std::string parameter);
    AnimatorControllerBuilder& Greater(std::string parameter, float threshold);
    AnimatorControllerBuilder& Less(std::string parameter, float threshold);
    AnimatorControllerBuilder& Equals(std::string parameter, int value);
    AnimatorControllerBuilder& NotEqual(std::string parameter, int value);
    // Normalised time of the source state at which the transition may leave.
    AnimatorControllerBuilder& ExitTime(float normalizedTime);
    // Cross-fade in seconds (the default, 0 when not given) or in parts of the source state's length.
    AnimatorControllerBuilder& Duration(float seconds);
    AnimatorControllerBuilder& NormalizedDuration(float fraction);
    // Normalised time at which the destination starts.
    AnimatorControllerBuilder& Offset(float normalizedTime);
    AnimatorControllerBuilder& CanTransitionToSelf(bool allowed);

    std::shared_ptr<AnimatorController> Build() const;

private:
    struct StateEntry {
        std::string name;
        AssetPtr<AnimationClip> clip;
        float speed = 1.0f;
        std::string speedParameter;
    };
    struct TransitionEntry {
        bool fromAnyState = false;
        std::string from;
        std::string to;
        AnimatorStateTransition transition;
    };
    enum class Last { Nothing, State, Transition };

    StateEntry& LastState(const char* setting);
    AnimatorStateTransition& LastTransition(const char* setting);
    AnimatorControllerBuilder& Condition(AnimatorConditionMode mode, std::string parameter, float threshold,
                                         const char* setting);

    std::string m_name;
    std::vector<AnimatorControllerParameter> m_parameters;
    std::vector<StateEntry> m_states;
    std::vector<TransitionEntry> m_transitions;
    std::string m_defaultState;
    Last m_last = Last::Nothing;
};

} // namespace Tallowmere::Engine
