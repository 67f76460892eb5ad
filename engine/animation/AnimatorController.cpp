#include "engine/animation/AnimatorController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/NameHash.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& t) {
    // In this order: states name parameters, transitions name states.
    t.Property("parameters", &AnimatorController::Parameters, &AnimatorController::SetParameters);
    t.Property("states", &AnimatorController::States, &AnimatorController::SetStates);
    t.Property("anyStateTransitions", &AnimatorController::AnyStateTransitions,
               &AnimatorController::SetAnyStateTransitions);
    t.Property("defaultState", &AnimatorController::DefaultStateName,
               &AnimatorController::SetDefaultStateName);
}

// Used in error messages, so a value outside the enum gives "?" and not a failure.
const char* AnimatorControllerParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float:
        return "float";
    case AnimatorControllerParameterType::Int:
        return "int";
    case AnimatorControllerParameterType::Bool:
        return "bool";
    case AnimatorControllerParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

const char* AnimatorConditionModeName(AnimatorConditionMode mode) {
    switch (mode) {
    case AnimatorConditionMode::If:
        return "If";
    case AnimatorConditionMode::IfNot:
        return "IfNot";
    case AnimatorConditionMode::Greater:
        return "Greater";
    case AnimatorConditionMode::Less:
        return "Less";
    case AnimatorConditionMode::Equals:
        return "Equals";
    case AnimatorConditionMode::NotEqual:
        return "NotEqual";
    }
    return "?";
}

namespace {

// The layer name, a dot and the state name. Its hash is the second key under which
// FindState(uint32_t) finds a state.
std::string FullPath(std::string_view state) {
    std::string path(AnimatorController::kLayerName);
    path += '.';
    path += state;
    return path;
}

// Equals and NotEqual take ints only, so a float can be tested only with Greater or Less. Triggers
// are tested like bools.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
    case M::If:
    case M::IfNot:
        return type == T::Bool || type == T::Trigger;
    case M::Greater:
    case M::Less:
        return type == T::Float || type == T::Int;
    case M::Equals:
    case M::NotEqual:
        return type == T::Int;
    }
    return false;
}

// Works on a list passed in and not on m_parameters, so that a replacement list can be checked
// before it is installed. Names are unique in a checked list, so the first match is the only one.
int ParameterIndex(const std::vector<AnimatorControllerParameter>& parameters, std::string_view name) {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int StateIndex(const std::vector<AnimatorState>& states, std::string_view name) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace

AnimatorController::AnimatorController(std::string name) {
    SetName(std::move(name));
}

// Parameters are appended and never reordered here, so indices already stored in conditions and
// states stay valid. The returned index is the new parameter's position.
int AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    if (parameter.name.empty()) {
        throw std::invalid_argument("AnimatorController '" + Name() + "': a parameter needs a name");
    }
    parameter.nameHash = NameHash(parameter.name);
    for (const AnimatorControllerParameter& p : m_parameters) {
        // Equal names also have equal hashes, so the name is compared first to report a duplicate
        // as such. The hash test then catches different names that FindParameter(uint32_t) could
        // not tell apart.
        if (p.name == parameter.name) {
            throw std::invalid_argument("AnimatorController '" + Name() + "': parameter '" + parameter.name +
                                        "' exists already");
        }
        if (p.nameHash == parameter.nameHash) {
            throw std::invalid_argument("AnimatorController '" + Name() + "': parameters '" + p.name +
                                        "' and '" + parameter.name + "' have the same hash");
        }
    }
    // A trigger starts unset whatever default the caller passed.
    if (parameter.type == AnimatorControllerParameterType::Trigger) parameter.defaultBool = false;
    m_parameters.push_back(std::move(parameter));
    ++m_version;
    return static_cast<int>(m_parameters.size()) - 1;
}

// Fills only the default that belongs to the type and leaves all checks to AddParameter, as do the
// other typed helpers.
int AnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Float;
    p.defaultFloat = defaultValue;
    return AddParameter(std::move(p));
}

int AnimatorController::AddInt(std::string name, int defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Int;
    p.defaultInt = defaultValue;
    return AddParameter(std::move(p));
}

int AnimatorController::AddBool(std::string name, bool defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Bool;
    p.defaultBool = defaultValue;
    return AddParameter(std::move(p));
}

int AnimatorController::AddTrigger(std::string name) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Trigger;
    return AddParameter(std::move(p));
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// AddParameter and SetParameters refuse colliding hashes, so at most one parameter can match.
int AnimatorController::FindParameter(uint32_t nameHash) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

// The clip may be null, in which case AnimatorBindings gives the state no curves. Like parameters,
// states are appended, so existing destination indices and the default state stay valid.
int AnimatorController::AddState(std::string name, AssetPtr<AnimationClip> clip, float speed) {
    if (name.empty())
        throw std::invalid_argument("AnimatorController '" + Name() + "': a state needs a name");
    // Zero and negative speeds pass; only NaN and infinities are refused.
    if (!std::isfinite(speed)) {
        throw std::invalid_argument("AnimatorController '" + Name() + "': state '" + name +
                                    "' has a non-finite speed");
    }
    AnimatorState state;
    state.nameHash = NameHash(name);
    // Hashed while `name` is still intact, since it is moved into the state further down.
    state.fullPathHash = NameHash(FullPath(name));
    for (const AnimatorState& s : m_states) {
        if (s.name == name) {
            throw std::invalid_argument("AnimatorController '" + Name() + "': state '" + name +
                                        "' exists already");
        }
        if (s.nameHash == state.nameHash || s.fullPathHash == state.fullPathHash) {
            throw std::invalid_argument("AnimatorController '" + Name() + "': states '" + s.name + "' and '" +
                                        name + "' have the same hash");
        }
    }
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.speed = speed;
    m_states.push_back(std::move(state));
    // The first state added becomes the default until SetDefaultState picks another.
    if (m_defaultState < 0) m_defaultState = 0;
    ++m_version;
    return static_cast<int>(m_states.size()) - 1;
}

// Turns a failed lookup into an exception. `what` is put into the message, as in "the source state
// 'Run' does not exist".
int AnimatorController::RequireState(std::string_view name, const char* what) const {
    int index = FindState(name);
    if (index < 0) {
        throw std::invalid_argument("AnimatorController '" + Name() + "': " + what + " state '" +
                                    std::string(name) + "' does not exist");
    }
    return index;
}

// An empty parameter name removes the link. Otherwise the name and its index are stored together,
// and Prepare works the index out again from the name when the lists are replaced.
void AnimatorController::SetSpeedParameter(std::string_view state, std::string parameter) {
    AnimatorState& s = m_states[static_cast<size_t>(RequireState(state, "the"))];
    if (parameter.empty()) {
        s.speedParameter.clear();
        s.speedParameterIndex = -1;
    } else {
        int index = FindParameter(parameter);
        // The lookup result is tested first, because an index of -1 must not reach the type check.
        if (index < 0 ||
            m_parameters[static_cast<size_t>(index)].type != AnimatorControllerParameterType::Float) {
            throw std::invalid_argument("AnimatorController '" + Name() + "': speed parameter '" + parameter +
                                        "' of state '" + s.name + "' is not a float parameter");
        }
        s.speedParameter = std::move(parameter);
        s.speedParameterIndex = index;
    }
    ++m_version;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    m_defaultState = RequireState(name, "the default");
    ++m_version;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Accepts the hash of the bare name or of the full path, so callers can use either form.
int AnimatorController::FindState(uint32_t hash) const {
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].nameHash == hash || m_states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Resolves against the lists already installed, for edits that add or replace transitions only.
void AnimatorController::Resolve(AnimatorStateTransition& transition, std::string_view to,
                                 std::string_view from) const {
    Resolve(transition, to, from, m_states, m_parameters);
}

// Fills in the destination index and each condition's parameter index from their names, or throws.
// It changes only the transition passed in, so callers hand it a copy and store that once this
// returns. The lists are arguments so that Prepare can check against ones not yet installed.
void AnimatorController::Resolve(AnimatorStateTransition& transition, std::string_view to,
                                 std::string_view from, const std::vector<AnimatorState>& states,
                                 const std::vector<AnimatorControllerParameter>& parameters) const {
    // Built before the destination is assigned, because from Prepare `to` is a view of
    // transition.destination itself. Later messages use this copy and not the view.
    std::string where = "transition from " + std::string(from) + " to " + std::string(to);
    transition.destinationState = StateIndex(states, to);
    if (transition.destinationState < 0) {
        throw std::invalid_argument("AnimatorController '" + Name() + "': the destination state '" +
                                    std::string(to) + "' does not exist");
    }
    transition.destination = std::string(to);
    // Such a transition would have nothing to say when it should be taken.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        throw std::invalid_argument("AnimatorController '" + Name() + "': " + where +
                                    " has neither a condition nor an exit time");
    }
    // NaN compares false with everything, so the sign tests alone would let it through. The offset
    // only has to be finite, and the exit time is checked even when hasExitTime is off.
    if (!std::isfinite(transition.duration) || transition.duration < 0.0f ||
        !std::isfinite(transition.exitTime) || transition.exitTime < 0.0f ||
        !std::isfinite(transition.offset)) {
        throw std::invalid_argument("AnimatorController '" + Name() + "': " + where +
                                    " has a negative or non-finite duration, exit time or offset");
    }
    for (AnimatorCondition& c : transition.conditions) {
        int index = ParameterIndex(parameters, c.parameter);
        if (index < 0) {
            throw std::invalid_argument("AnimatorController '" + Name() + "': " + where +
                                        " tests parameter '" + c.parameter + "', which does not exist");
        }
        AnimatorControllerParameterType type = parameters[static_cast<size_t>(index)].type;
        // A Greater condition on a bool, for example, is refused here, so a stored condition's
        // mode suits its parameter's type.
        if (!ModeFits(c.mode, type)) {
            throw std::invalid_argument("AnimatorController '" + Name() + "': " + where + ": condition " +
                                        AnimatorConditionModeName(c.mode) + " does not fit the " +
                                        AnimatorControllerParameterTypeName(type) + " parameter '" +
                                        c.parameter + "'");
        }
        c.parameterIndex = index;
    }
}

// Both states and the tested parameters must have been added already. Source and destination may
// be the same state.
void AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       AnimatorStateTransition transition) {
    int source = RequireState(from, "the source");
    Resolve(transition, to, from);
    m_states[static_cast<size_t>(source)].transitions.push_back(std::move(transition));
    ++m_version;
}

void AnimatorController::AddAnyStateTransition(std::string_view to, AnimatorStateTransition transition) {
    Resolve(transition, to, "any state");
    m_anyStateTransitions.push_back(std::move(transition));
    ++m_version;
}

// Checks a full set of states and transitions as if it were being added afresh, and recomputes the
// hashes and indices in it. It writes only to its arguments and may throw halfway, so it must be
// given copies, not the members.
void AnimatorController::Prepare(std::vector<AnimatorState>& states,
                                 std::vector<AnimatorStateTransition>& anyState,
                                 const std::vector<AnimatorControllerParameter>& parameters) const {
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState& state = states[i];
        if (state.name.empty())
            throw std::invalid_argument("AnimatorController '" + Name() + "': a state needs a name");
        if (!std::isfinite(state.speed)) {
            throw std::invalid_argument("AnimatorController '" + Name() + "': state '" + state.name +
                                        "' has a non-finite speed");
        }
        state.nameHash = NameHash(state.name);
        state.fullPathHash = NameHash(FullPath(state.name));
        // Compares with earlier entries only: their hashes are already computed, and each pair is
        // still met once.
        for (size_t k = 0; k < i; ++k) {
            const AnimatorState& other = states[k];
            if (other.name == state.name) {
                throw std::invalid_argument("AnimatorController '" + Name() + "': state '" + state.name +
                                            "' exists already");
            }
            if (other.nameHash == state.nameHash || other.fullPathHash == state.fullPathHash) {
                throw std::invalid_argument("AnimatorController '" + Name() + "': states '" + other.name +
                                            "' and '" + state.name + "' have the same hash");
            }
        }
        // The state may carry an index from an older parameter list, which must not survive when
        // it names no speed parameter.
        state.speedParameterIndex = -1;
        if (!state.speedParameter.empty()) {
            int index = ParameterIndex(parameters, state.speedParameter);
            if (index < 0 ||
                parameters[static_cast<size_t>(index)].type != AnimatorControllerParameterType::Float) {
                throw std::invalid_argument("AnimatorController '" + Name() + "': speed parameter '" +
                                            state.speedParameter + "' of state '" + state.name +
                                            "' is not a float parameter");
            }
            state.speedParameterIndex = index;
        }
    }
    // Runs after all states have passed, so names are known to be unique and a destination name
    // can mean only one state. A transition may therefore point to a state later in the list.
    for (AnimatorState& state : states)
        for (AnimatorStateTransition& t : state.transitions)
            Resolve(t, t.destination, state.name, states, parameters);
    for (AnimatorStateTransition& t : anyState)
        Resolve(t, t.destination, "any state", states, parameters);
}

// The new list may be in another order, so stored indices are worked out again by name: going from
// [a, b] to [b, a] moves a condition on a from index 0 to 1. Dropping a parameter that is still in
// use throws, so its users must be removed first.
void AnimatorController::SetParameters(std::vector<AnimatorControllerParameter> parameters) {
    for (size_t i = 0; i < parameters.size(); ++i) {
        AnimatorControllerParameter& p = parameters[i];
        if (p.name.empty())
            throw std::invalid_argument("AnimatorController '" + Name() + "': a parameter needs a name");
        p.nameHash = NameHash(p.name);
        if (p.type == AnimatorControllerParameterType::Trigger) p.defaultBool = false;
        for (size_t k = 0; k < i; ++k) {
            if (parameters[k].name == p.name) {
                throw std::invalid_argument("AnimatorController '" + Name() + "': parameter '" + p.name +
                                            "' exists already");
            }
            if (parameters[k].nameHash == p.nameHash) {
                throw std::invalid_argument("AnimatorController '" + Name() + "': parameters '" +
                                            parameters[k].name + "' and '" + p.name + "' have the same hash");
            }
        }
    }
    // Copies take the new indices, so an exception from Prepare leaves the members matching the
    // old parameters.
    std::vector<AnimatorState> states = m_states;
    std::vector<AnimatorStateTransition> anyState = m_anyStateTransitions;
    Prepare(states, anyState, parameters);
    // Nothing from here on validates, so the three lists change together. States keep their order,
    // which is why the default state index needs no update.
    m_parameters = std::move(parameters);
    m_states = std::move(states);
    m_anyStateTransitions = std::move(anyState);
    ++m_version;
}

// Transitions come along inside the states and are resolved against the present parameters, so new
// parameters have to be set first.
void AnimatorController::SetStates(std::vector<AnimatorState> states) {
    // Any-state transitions hold indices into the old state list and must be resolved again. If
    // one leads to a state that the new list lacks, the call throws.
    std::vector<AnimatorStateTransition> anyState = m_anyStateTransitions;
    Prepare(states, anyState, m_parameters);
    // Has to be read before m_states is replaced, since the index means nothing in the new list.
    std::string previousDefault = DefaultStateName();
    m_states = std::move(states);
    m_anyStateTransitions = std::move(anyState);
    // The default follows its name: with Run at index 1 of [Idle, Run], a new list [Run, Jump]
    // makes it 0. If the name is gone the first state takes over, or -1 when the list is empty.
    int kept = StateIndex(m_states, previousDefault);
    m_defaultState = kept >= 0 ? kept : (m_states.empty() ? -1 : 0);
    ++m_version;
}

// Destinations are looked up in the states already installed, so SetStates has to come first when
// both change.
void AnimatorController::SetAnyStateTransitions(std::vector<AnimatorStateTransition> transitions) {
    for (AnimatorStateTransition& t : transitions)
        Resolve(t, t.destination, "any state");
    m_anyStateTransitions = std::move(transitions);
    ++m_version;
}

// Empty when there is no default state, which cannot be mistaken for a state because unnamed ones
// are refused.
std::string AnimatorController::DefaultStateName() const {
    if (m_defaultState < 0 || m_defaultState >= static_cast<int>(m_states.size())) return {};
    return m_states[static_cast<size_t>(m_defaultState)].name;
}

// An empty name does not clear the default but falls back to the first state, or to -1 without
// states. An unknown name throws through SetDefaultState.
void AnimatorController::SetDefaultStateName(std::string name) {
    if (name.empty()) {
        m_defaultState = m_states.empty() ? -1 : 0;
        ++m_version;
        return;
    }
    SetDefaultState(name);
}

} // namespace Tallowmere::Engine
