#pragma once
// Plays an animator controller on the object it sits on: keeps the parameter values and the playback of
// the controller's single layer, advances in the frame's animation step (scaled time, or unscaled time
// for UI during frozen time), writes the animated properties of the objects below it and calls the
// animation events' methods on the components of its own object.
// - Parameters are set and read by name or by name hash (StringToHash). Using a parameter that does not
//   exist, or of another kind, does nothing (reads give 0 / false) and warns once per name.
// - A trigger stays set until a transition that tests it fires.
// - A disabled animator leaves every property as it is (a ragdoll may take over). An enabled one writes
//   only the properties its clips animate. When it is enabled again it starts over from the default
//   state with default parameter values, unless keepStateOnDisable is set.
// Lives on a scene object like any component; the controller asset is shared (one made in code and held
// through a std::shared_ptr, or a data asset of the content: "controller": "anim/rig.json").

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class AnimationSystem;
class AnimatorBindings;
template <class T>
class TypeBuilder;

enum class AnimatorUpdateMode {
    Normal,       // scaled time
    UnscaledTime, // unscaled time: keeps running at time scale 0
};

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // The stable hash that parameters and states are addressed by.
    static uint32_t StringToHash(std::string_view name);

    // --- Settings (plain data) ---
    float speed = 1.0f; // multiplies every state's speed
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    // --- Controller ---
    // Null when none is set or the asset was destroyed.
    AnimatorController* Controller() const;
    // The owning pointer of a controller that code shared; empty for a content asset.
    const std::shared_ptr<AnimatorController>& SharedController() const { return m_controller.Shared(); }
    // Starts over: parameters at their defaults, the default state at the next step. Takes a
    // std::shared_ptr (kept alive) or a content asset (LoadAsset<AnimatorController>(path)).
    void SetController(AssetPtr<AnimatorController> controller);
    bool HasController() const { return Controller() != nullptr; }
    // Binds the clips to the hierarchy again and takes the current values as the rest pose (after
    // objects below the animator were added, renamed or replaced).
    void Rebind();

    // --- Parameters ---
    void SetTrigger(std::string_view name);
    void SetTrigger(uint32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(uint32_t hash);
    void SetBool(std::string_view name, bool value);
    void SetBool(uint32_t hash, bool value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(uint32_t hash, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(uint32_t hash, int value);
    // A trigger reads as true while it is set.
    bool GetBool(std::string_view name);
    bool GetBool(uint32_t hash);
    float GetFloat(std::string_view name);
    float GetFloat(uint32_t hash);
    int GetInteger(std::string_view name);
    int GetInteger(uint32_t hash);
    // Whether the controller has a parameter of exactly that name (or hash); quiet.
    bool HasParameter(std::string_view name) const;
    bool HasParameter(uint32_t hash) const;
    // The controller's parameters (empty without a controller).
    const std::vector<AnimatorControllerParameter>& Parameters() const;
    int ParameterCount() const { return static_cast<int>(Parameters().size()); }

    // --- Playback ---
    // Jumps to the state (by name, or the hash of its name or full path) at a normalised time, or at a
    // time in seconds, cancelling any transition. `layer` is -1 or 0 (one layer). An unknown state or
    // layer warns and does nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(uint32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = 0.0f);
    void PlayInFixedTime(uint32_t stateHash, int layer = -1, float fixedTime = 0.0f);
    // Cross-fades from the current pose to the state over a part of the current state's length, or over
    // seconds; the state starts at the given normalised time or seconds.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFade(uint32_t stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(uint32_t stateHash, float seconds, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    // The state being played (the source of a transition); a default value without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The destination of the transition in progress; a default value when there is none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // 0 to 1 through the transition in progress, 0 when there is none.
    float TransitionProgress(int layer = 0) const;
    bool HasState(int layer, uint32_t stateHash) const;
    int LayerCount() const { return 1; }

    // Advances by `deltaTime` seconds (times `speed`), runs the state machine, writes the pose and calls
    // the events that fell due. The animation step calls it for active animators; tests and tools may
    // call it directly. A call from inside one of its own events is refused with a warning.
    void Evaluate(float deltaTime);

    // Curves of the controller's clips that found no property to drive (missing path, component or
    // unknown property); for checks and tests.
    int UnboundCurveCount();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Animator>& t);

private:
    // For content and event lists.
    const AssetPtr<AnimatorController>& ControllerAsset() const { return m_controller; }
    void PlayState(std::string_view stateName) { Play(stateName); }
    void SetTriggerNamed(std::string_view name) { SetTrigger(name); }
    void ResetTriggerNamed(std::string_view name) { ResetTrigger(name); }

    struct Playback {
        int state = -1;
        double time = 0.0;     // seconds of state time, unwrapped (loops add up)
        double previous = 0.0; // before the last advance
        bool fresh = false;    // nothing played yet: the next advance includes its start
        bool windowIncludesStart = false;
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct PendingEvent {
        Ref<AnimationClip> clip;
        size_t index = 0;
    };
    enum class ParameterUse { Set, Get };

    // The controller bound and playing, or null.
    AnimatorController* Prepare();
    void ResetParameters();
    void SyncParameters();
    bool WarnNoController();
    // Index of the parameter if it exists and is of one of the kinds in the mask (bits of
    // AnimatorControllerParameterType), else -1 after warning once for that name.
    int Lookup(uint32_t hash, std::string_view name, bool byName, unsigned kindMask, const char* wanted);

    void SetTriggerAt(int index, bool value);
    void PlayAt(uint32_t hash, std::string_view name, bool byName, int layer, float time, bool normalized);
    void CrossFadeAt(uint32_t hash, std::string_view name, bool byName, int layer, float duration,
                     bool fixedDuration, float offset, bool normalizedOffset);
    int ResolveState(uint32_t hash, std::string_view name, bool byName, int layer, const char* caller);

    void EnterDefaultState();
    double StateLength(int state) const;
    float StateSpeed(int state) const;
    bool StateLoops(int state) const;
    float ClipTime(int state, double time) const;
    void Advance(Playback& playback, float deltaTime);
    void CollectEvents(int state, double from, double to, bool includeStart);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition, const Playback& playback) const;
    void CheckTransitions();
    void StartTransition(int destination, double durationSeconds, double startTime);
    void FreezeTransitionPose();
    void ComposePose();
    void FireEvents();
    AnimatorStateInfo InfoOf(const Playback& playback) const;

    AssetPtr<AnimatorController> m_controller;
    std::unique_ptr<AnimatorBindings> m_bindings;
    AnimationSystem* m_system = nullptr;
    std::vector<ParameterValue> m_values;
    std::vector<uint32_t> m_warnedParameters;
    std::vector<uint32_t> m_warnedStates;
    std::vector<uint32_t> m_warnedEvents; // event names without a receiver
    bool m_warnedNoController = false;

    Playback m_current;
    Playback m_next;
    bool m_playing = false; // the state machine has entered a state
    bool m_inTransition = false;
    bool m_fromFrozen = false; // the transition fades from a frozen pose (it interrupted another)
    double m_transitionElapsed = 0.0;
    double m_transitionDuration = 0.0;
    bool m_wasDisabled = false;
    bool m_evaluating = false;
    // Controller changes and rebinds asked for while evaluating wait until it ends.
    AssetPtr<AnimatorController> m_deferredController;
    bool m_hasDeferredController = false;
    bool m_deferredRebind = false;

    std::vector<PendingEvent> m_pendingEvents;
};

} // namespace Tallowmere::Engine
