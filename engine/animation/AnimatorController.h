#pragma once
// A data asset that tells animators what to play: parameters, states with their clips, transitions
// between states and from any state, and the default state. One layer ("Base Layer"). Shared by every
// animator that uses it (hold it in a std::shared_ptr); each animator keeps its own parameter values and
// playback. Build one with AnimatorControllerBuilder, or add parameters, then states, then transitions
// here. Naming something that does not exist, or a condition that does not fit its parameter, throws
// std::invalid_argument.

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class AnimatorController final : public Object {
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
    int AddState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr, float speed = 1.0f);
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

    // Counts structural changes; animators compare it with the one they bound.
    uint32_t Version() const { return m_version; }

private:
    int RequireState(std::string_view name, const char* what) const;
    void Resolve(AnimatorStateTransition& transition, std::string_view to, std::string_view from);

    std::vector<AnimatorControllerParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorStateTransition> m_anyStateTransitions;
    int m_defaultState = -1;
    uint32_t m_version = 0;
};

} // namespace Tallowmere::Engine
