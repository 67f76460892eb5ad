#pragma once
// A data asset that tells animators what to play: parameters, states with their clips, transitions
// between states and from any state, and the default state. One layer ("Base Layer"). Shared by every
// animator that uses it (code holds the ones it makes in a std::shared_ptr; the content's asset database
// holds the authored ones); each animator keeps its own parameter values and playback. Build one with
// AnimatorControllerBuilder, or add parameters, then states, then transitions here, or author it:
//   {"asset": {"$type": "AnimatorController",
//              "parameters": [{"name": "Throw", "type": "Trigger"}],
//              "states": [{"name": "Idle", "clip": "anim/idle.json",
//                          "transitions": [{"destination": "Throw", "conditions": [{"parameter":
//                          "Throw"}]}]},
//                         {"name": "Throw", "clip": "anim/throw.json"}],
//              "anyStateTransitions": [], "defaultState": "Idle"}}
// Naming something that does not exist, or a condition that does not fit its parameter, throws
// std::invalid_argument (a problem of the content when it comes from a file).

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/content/DataAsset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class AnimatorController final : public DataAsset {
public:
    static constexpr std::string_view kLayerName = "Base Layer";

    explicit AnimatorController(std::string name = "AnimatorController");

    // --- Parameters ---
    // Returns the index. Names must be unique and not empty (and so must their hashes).
    int AddParameter(AnimatorControllerParameter parameter);
    int AddFloat(std::string name, float defaultValue = 0.0f);
    int AddInt(std::string name, int defaultValue = 0);
    int AddBool(std::string name, bool defaultValue = false);
    int AddTrigger(std::string name);
    const std::vector<AnimatorControllerParameter>& Parameters() const { return m_parameters; }
    // -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindParameter(uint32_t nameHash) const;

    // --- States ---
    // Returns the index. The first state added is the default state until another is chosen.
    int AddState(std::string name, AssetPtr<AnimationClip> clip = nullptr, float speed = 1.0f);
    // The float parameter that multiplies the state's speed (empty for none).
    void SetSpeedParameter(std::string_view state, std::string parameter);
    void SetDefaultState(std::string_view name);
    int DefaultState() const { return m_defaultState; }
    const std::vector<AnimatorState>& States() const { return m_states; }
    // By name, or by the hash of the name or of the full path ("Base Layer.Run"); -1 when there is none.
    int FindState(std::string_view name) const;
    int FindState(uint32_t hash) const;

    // --- Transitions ---
    // The destination and the conditions' parameter indices are filled in from the names.
    void AddTransition(std::string_view from, std::string_view to, AnimatorStateTransition transition);
    void AddAnyStateTransition(std::string_view to, AnimatorStateTransition transition);
    const std::vector<AnimatorStateTransition>& AnyStateTransitions() const { return m_anyStateTransitions; }

    // --- Whole lists (content sets these, in this order) ---
    // Each replaces its list, checked against the rest of the controller as a whole: on an error
    // nothing changes. States keep the default state by name (else the first state becomes it).
    void SetParameters(std::vector<AnimatorControllerParameter> parameters);
    void SetStates(std::vector<AnimatorState> states);
    void SetAnyStateTransitions(std::vector<AnimatorStateTransition> transitions);

    // Counts structural changes; animators compare it with the one they bound.
    uint32_t Version() const { return m_version; }

    static void Reflect(TypeBuilder<AnimatorController>& t);

private:
    // The default state's name ("" when there are no states); setting "" picks the first state.
    std::string DefaultStateName() const;
    void SetDefaultStateName(std::string name);
    // Checks and completes states and transitions against the given parameters (names, hashes, indices).
    void Prepare(std::vector<AnimatorState>& states, std::vector<AnimatorStateTransition>& anyState,
                 const std::vector<AnimatorControllerParameter>& parameters) const;

    int RequireState(std::string_view name, const char* what) const;
    void Resolve(AnimatorStateTransition& transition, std::string_view to, std::string_view from) const;
    void Resolve(AnimatorStateTransition& transition, std::string_view to, std::string_view from,
                 const std::vector<AnimatorState>& states,
                 const std::vector<AnimatorControllerParameter>& parameters) const;

    std::vector<AnimatorControllerParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorStateTransition> m_anyStateTransitions;
    int m_defaultState = -1;
    uint32_t m_version = 0;
};

} // namespace Tallowmere::Engine
