#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorBindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NameHash.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tallowmere::Engine {

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Property("controller", &Animator::ControllerAsset, &Animator::SetController);
    AnimatedFields::Field(t, "speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode);
    t.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
    t.Method("SetTrigger", &Animator::SetTriggerNamed);
    t.Method("ResetTrigger", &Animator::ResetTriggerNamed);
    t.Method("Play", &Animator::PlayState);
    t.Method("Rebind", &Animator::Rebind);
}

namespace {

using ParamType = AnimatorControllerParameterType;

// One mask bit per parameter kind, so Lookup can accept several kinds at once; a kind with value 3
// gives 8.
constexpr unsigned Bit(ParamType type) {
    return 1u << static_cast<unsigned>(type);
}

// Events of a looping clip fire once per loop; a frame that covers more loops than this fires only the
// last ones (a guard against tiny clips at huge speeds).
constexpr long long kMaxLoopsPerStep = 1000;

// The hash is printed when the caller had no name to give, since a hash cannot be turned back into
// one.
std::string Quoted(std::string_view name, uint32_t hash, bool byName) {
    if (byName) return "'" + std::string(name) + "'";
    return "with hash " + std::to_string(hash);
}

// A linear search is enough here: the lists hold one entry per distinct name or hash already
// warned about.
bool Contains(const std::vector<uint32_t>& list, uint32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Clears a flag when the scope ends, also through an exception.
struct FlagScope {
    // Refers to the caller's flag, which must outlive the scope. It ends as false whatever it was
    // before, so scopes on the same flag must not nest; Evaluate refuses nested calls before it
    // makes one.
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
};

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// AnimatorBindings, and unique_ptr needs the complete type to delete it.
Animator::Animator() : m_bindings(std::make_unique<AnimatorBindings>()) {}
Animator::~Animator() = default;

uint32_t Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

// --- Life cycle -------------------------------------------------------------------------------------------

void Animator::Awake() {
    // Without a world m_system stays null; the animator is then not registered for the frame's
    // step and advances only through direct Evaluate calls.
    if (World* world = gameObject()->GetWorld()) m_system = world->GetOrAddModule<AnimationSystem>();
}

void Animator::OnEnable() {
    if (m_system) m_system->Register(this);
    // The first enable skips the reset, so parameters set or a state played before it survive.
    // Clearing m_playing makes the next Prepare enter the default state.
    if (m_wasDisabled && !keepStateOnDisable) {
        ResetParameters();
        m_playing = false;
        m_inTransition = false;
        m_fromFrozen = false;
    }
}

void Animator::OnDisable() {
    if (m_system) m_system->Unregister(this);
    m_wasDisabled = true;
}

// --- Controller -------------------------------------------------------------------------------------------

AnimatorController* Animator::Controller() const {
    return m_controller.get();
}

// Drops everything derived from the old controller: bindings, values, playback and the record of
// warnings, so problems in the new one are reported afresh. Binding itself is left to the next
// Prepare.
void Animator::SetController(AssetPtr<AnimatorController> controller) {
    // Inside a step, references into the current controller's states and transitions are in use,
    // so the swap is put off. A second request in the same step replaces the first.
    if (m_evaluating) {
        m_deferredController = std::move(controller);
        // A flag of its own is needed because an empty pointer is a valid request too: it removes
        // the controller.
        m_hasDeferredController = true;
        return;
    }
    m_controller = std::move(controller);
    m_bindings->Clear();
    ResetParameters();
    m_playing = false;
    m_inTransition = false;
    m_fromFrozen = false;
    m_warnedParameters.clear();
    m_warnedStates.clear();
    m_warnedEvents.clear();
    m_warnedNoController = false;
}

// Only discards the bindings; the next Prepare sees that they are not current and builds them
// again. Playback and parameters carry on.
void Animator::Rebind() {
    if (m_evaluating) {
        m_deferredRebind = true;
        return;
    }
    m_bindings->Clear();
    // The frozen pose belongs to the discarded bindings, so a running fade goes back to sampling
    // m_current as its source.
    m_fromFrozen = false;
}

int Animator::UnboundCurveCount() {
    // Curves are counted when they are bound, so binding has to happen first. As a side effect
    // this may enter the default state.
    Prepare();
    return m_bindings->UnboundCurveCount();
}

// Brings lazily built data up to date in a fixed order: values, bindings, then a state to play.
// Returns null without a controller or object, and also for a controller without states, since
// EnterDefaultState then leaves m_playing false.
AnimatorController* Animator::Prepare() {
    AnimatorController* controller = Controller();
    if (!controller || !gameObject()) return nullptr;
    SyncParameters();
    if (!m_bindings->IsCurrent(*controller)) {
        // Read before Bind, which is about to replace what it describes.
        const bool wasBound = m_bindings->IsBound();
        m_bindings->Bind(*transform(), *controller, wasBound, this);
        // The frozen pose was laid out for the old binding; fade from the state it came from instead.
        m_fromFrozen = false;
    }
    if (!m_playing) EnterDefaultState();
    return m_playing ? controller : nullptr;
}

void Animator::EnterDefaultState() {
    const AnimatorController* controller = Controller();
    if (!controller || controller->States().empty()) return;
    m_current = Playback{};
    m_current.state = controller->DefaultState();
    // Marks the start as not yet played, so an event at time 0 fires on the first advance.
    m_current.fresh = true;
    m_inTransition = false;
    m_fromFrozen = false;
    m_playing = true;
}

// --- Parameters -------------------------------------------------------------------------------------------

void Animator::ResetParameters() {
    // Emptying the list first matters: SyncParameters only appends, so a value still present would
    // keep its old setting.
    m_values.clear();
    SyncParameters();
}

// Adds a slot for each parameter that has none yet and leaves existing values alone, so a
// controller that gains parameters while in use keeps the values already set. Slots match the
// controller's list by index.
void Animator::SyncParameters() {
    const AnimatorController* controller = Controller();
    if (!controller) return;
    const auto& parameters = controller->Parameters();
    while (m_values.size() < parameters.size()) {
        const AnimatorControllerParameter& p = parameters[m_values.size()];
        // Triggers start clear even if defaultBool is set, because only the Bool kind takes it.
        m_values.push_back(
            ParameterValue{p.defaultFloat, p.defaultInt, p.type == ParamType::Bool && p.defaultBool});
    }
}

// One warning per controller assignment; SetController resets the flag.
bool Animator::WarnNoController() {
    if (!m_warnedNoController) {
        m_warnedNoController = true;
        Log::Warning("Animator has no controller", this);
    }
    return false;
}

// Shared gate of all setters and getters. It syncs first, so an index it returns is valid in
// m_values as well as in the controller's list; callers need only test for -1.
int Animator::Lookup(uint32_t hash, std::string_view name, bool byName, unsigned kindMask,
                     const char* wanted) {
    const AnimatorController* controller = Controller();
    if (!controller) {
        WarnNoController();
        return -1;
    }
    SyncParameters();
    // By name the name itself must match: another name with the same hash is not this parameter.
    int index = byName ? controller->FindParameter(name) : controller->FindParameter(hash);
    if (index >= 0 && (kindMask & Bit(controller->Parameters()[static_cast<size_t>(index)].type)))
        return index;
    // Names are reduced to their hash, so a parameter asked for by name and later by hash shares
    // one warning. A missing parameter and one of the wrong kind share it too.
    const uint32_t key = byName ? NameHash(name) : hash;
    if (!Contains(m_warnedParameters, key)) {
        m_warnedParameters.push_back(key);
        if (index < 0) {
            Log::Warning("Animator: parameter " + Quoted(name, hash, byName) + " does not exist", this);
        } else {
            Log::Warning("Animator: parameter " + Quoted(name, hash, byName) + " is a " +
                             AnimatorControllerParameterTypeName(
                                 controller->Parameters()[static_cast<size_t>(index)].type) +
                             ", not a " + wanted,
                         this);
        }
    }
    return -1;
}

// Also serves SetBool, since bools and triggers live in the same field. The -1 of a failed Lookup
// is ignored here, which lets callers pass the result straight on.
void Animator::SetTriggerAt(int index, bool value) {
    if (index >= 0) m_values[static_cast<size_t>(index)].b = value;
}

void Animator::SetTrigger(std::string_view name) {
    SetTriggerAt(Lookup(0, name, true, Bit(ParamType::Trigger), "trigger"), true);
}
void Animator::SetTrigger(uint32_t hash) {
    SetTriggerAt(Lookup(hash, {}, false, Bit(ParamType::Trigger), "trigger"), true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetTriggerAt(Lookup(0, name, true, Bit(ParamType::Trigger), "trigger"), false);
}
void Animator::ResetTrigger(uint32_t hash) {
    SetTriggerAt(Lookup(hash, {}, false, Bit(ParamType::Trigger), "trigger"), false);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetTriggerAt(Lookup(0, name, true, Bit(ParamType::Bool), "bool"), value);
}
void Animator::SetBool(uint32_t hash, bool value) {
    SetTriggerAt(Lookup(hash, {}, false, Bit(ParamType::Bool), "bool"), value);
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = Lookup(0, name, true, Bit(ParamType::Float), "float");
    if (i >= 0) m_values[static_cast<size_t>(i)].f = value;
}
void Animator::SetFloat(uint32_t hash, float value) {
    int i = Lookup(hash, {}, false, Bit(ParamType::Float), "float");
    if (i >= 0) m_values[static_cast<size_t>(i)].f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    int i = Lookup(0, name, true, Bit(ParamType::Int), "int");
    if (i >= 0) m_values[static_cast<size_t>(i)].i = value;
}
void Animator::SetInteger(uint32_t hash, int value) {
    int i = Lookup(hash, {}, false, Bit(ParamType::Int), "int");
    if (i >= 0) m_values[static_cast<size_t>(i)].i = value;
}

bool Animator::GetBool(std::string_view name) {
    // Triggers are accepted for reading, while SetBool takes bools alone. Reading does not consume
    // the trigger.
    int i = Lookup(0, name, true, Bit(ParamType::Bool) | Bit(ParamType::Trigger), "bool");
    return i >= 0 && m_values[static_cast<size_t>(i)].b;
}
bool Animator::GetBool(uint32_t hash) {
    int i = Lookup(hash, {}, false, Bit(ParamType::Bool) | Bit(ParamType::Trigger), "bool");
    return i >= 0 && m_values[static_cast<size_t>(i)].b;
}
float Animator::GetFloat(std::string_view name) {
    int i = Lookup(0, name, true, Bit(ParamType::Float), "float");
    return i >= 0 ? m_values[static_cast<size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(uint32_t hash) {
    int i = Lookup(hash, {}, false, Bit(ParamType::Float), "float");
    return i >= 0 ? m_values[static_cast<size_t>(i)].f : 0.0f;
}
int Animator::GetInteger(std::string_view name) {
    int i = Lookup(0, name, true, Bit(ParamType::Int), "int");
    return i >= 0 ? m_values[static_cast<size_t>(i)].i : 0;
}
int Animator::GetInteger(uint32_t hash) {
    int i = Lookup(hash, {}, false, Bit(ParamType::Int), "int");
    return i >= 0 ? m_values[static_cast<size_t>(i)].i : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* controller = Controller();
    return controller && controller->FindParameter(name) >= 0;
}
bool Animator::HasParameter(uint32_t hash) const {
    const AnimatorController* controller = Controller();
    return controller && controller->FindParameter(hash) >= 0;
}

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    // A static list, so that the returned reference stays valid when there is no controller.
    static const std::vector<AnimatorControllerParameter> none;
    const AnimatorController* controller = Controller();
    return controller ? controller->Parameters() : none;
}

// --- Playback requests ------------------------------------------------------------------------------------

int Animator::ResolveState(uint32_t hash, std::string_view name, bool byName, int layer, const char* caller) {
    if (layer != -1 && layer != 0) {
        Log::Warning(
            std::string("Animator.") + caller + ": layer " + std::to_string(layer) + " does not exist", this);
        return -1;
    }
    const AnimatorController* controller = Controller();
    if (!controller) {
        WarnNoController();
        return -1;
    }
    int index = byName ? controller->FindState(name) : controller->FindState(hash);
    if (index < 0) {
        const uint32_t key = byName ? NameHash(name) : hash;
        if (!Contains(m_warnedStates, key)) {
            m_warnedStates.push_back(key);
            Log::Warning(std::string("Animator.") + caller + ": state " + Quoted(name, hash, byName) +
                             " could not be found",
                         this);
        }
        return -1;
    }
    // Called only once the state is known to exist, so a bad request binds nothing. It also makes
    // sure m_current holds an entered state, which a cross-fade needs as its source.
    if (!Prepare()) return -1;
    return index;
}

void Animator::PlayAt(uint32_t hash, std::string_view name, bool byName, int layer, float time,
                      bool normalized) {
    int state = ResolveState(hash, name, byName, layer, normalized ? "Play" : "PlayInFixedTime");
    if (state < 0) return;
    // A NaN would stay in the state's clock through every later addition, so it is replaced before
    // it gets in.
    if (!std::isfinite(time)) time = 0.0f;
    // Clocks run in seconds: normalised 0.5 of a two-second clip starts at 1.0. A state without a
    // clip counts as one second long, so 0.5 stays 0.5.
    const double start =
        normalized ? static_cast<double>(time) * StateLength(state) : static_cast<double>(time);
    // Previous and current time start equal and the playback is fresh, so the next advance covers
    // the start time itself. The pose is not written until that step.
    m_current = Playback{state, start, start, true, false};
    m_inTransition = false;
    m_fromFrozen = false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayAt(0, stateName, true, layer, normalizedTime, true);
}
void Animator::Play(uint32_t stateHash, int layer, float normalizedTime) {
    PlayAt(stateHash, {}, false, layer, normalizedTime, true);
}
void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    PlayAt(0, stateName, true, layer, fixedTime, false);
}
void Animator::PlayInFixedTime(uint32_t stateHash, int layer, float fixedTime) {
    PlayAt(stateHash, {}, false, layer, fixedTime, false);
}

// Common path of the four cross-fade calls. Duration and offset are each converted to seconds, the
// duration by the current state's length and the offset by the destination's.
void Animator::CrossFadeAt(uint32_t hash, std::string_view name, bool byName, int layer, float duration,
                           bool fixedDuration, float offset, bool normalizedOffset) {
    int state = ResolveState(hash, name, byName, layer, fixedDuration ? "CrossFadeInFixedTime" : "CrossFade");
    if (state < 0) return;
    if (!std::isfinite(duration) || duration < 0.0f) duration = 0.0f;
    if (!std::isfinite(offset)) offset = 0.0f;
    double seconds = duration;
    // A relative duration is a share of the time the current state takes to play, so its speed
    // divides: 0.5 of a three-second state at speed 2 fades over 0.75 s. The absolute value keeps
    // reversed states positive, and a speed near zero counts as 1 to avoid dividing by it.
    if (!fixedDuration) {
        const double stateSpeed = std::fabs(StateSpeed(m_current.state));
        seconds = duration * StateLength(m_current.state) / (stateSpeed > 1e-6 ? stateSpeed : 1.0);
    }
    const double start = normalizedOffset ? offset * StateLength(state) : offset;
    StartTransition(state, seconds, start);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFadeAt(0, stateName, true, layer, normalizedDuration, false, normalizedTimeOffset, true);
}
void Animator::CrossFade(uint32_t stateHash, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFadeAt(stateHash, {}, false, layer, normalizedDuration, false, normalizedTimeOffset, true);
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float fixedTimeOffset) {
    CrossFadeAt(0, stateName, true, layer, seconds, true, fixedTimeOffset, false);
}
void Animator::CrossFadeInFixedTime(uint32_t stateHash, float seconds, int layer, float fixedTimeOffset) {
    CrossFadeAt(stateHash, {}, false, layer, seconds, true, fixedTimeOffset, false);
}

// --- State information ------------------------------------------------------------------------------------

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    AnimatorStateInfo info;
    const AnimatorController* controller = Controller();
    if (!controller || playback.state < 0 ||
        static_cast<size_t>(playback.state) >= controller->States().size())
        return info;
    const AnimatorState& state = controller->States()[static_cast<size_t>(playback.state)];
    const double length = StateLength(playback.state);
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.length = static_cast<float>(length);
    // Not wrapped: a looping state five seconds into a two-second clip reports 2.5. StateLength is
    // always above zero, so the division is defined.
    info.normalizedTime = static_cast<float>(playback.time / length);
    info.speed = StateSpeed(playback.state);
    info.loop = StateLoops(playback.state);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) return {};
    // Before the first step nothing has been entered, so the default state is reported at time 0
    // without entering it, which this const method could not do.
    if (m_playing) return InfoOf(m_current);
    const AnimatorController* controller = Controller();
    if (!controller || controller->States().empty()) return {};
    Playback start;
    start.state = controller->DefaultState();
    return InfoOf(start);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer != 0 || !m_inTransition) return {};
    return InfoOf(m_next);
}

bool Animator::IsInTransition(int layer) const {
    return layer == 0 && m_inTransition;
}

float Animator::TransitionProgress(int layer) const {
    if (layer != 0 || !m_inTransition || m_transitionDuration <= 0.0) return 0.0f;
    return static_cast<float>(std::min(1.0, m_transitionElapsed / m_transitionDuration));
}

bool Animator::HasState(int layer, uint32_t stateHash) const {
    const AnimatorController* controller = Controller();
    return layer == 0 && controller && controller->FindState(stateHash) >= 0;
}

// --- Stepping ---------------------------------------------------------------------------------------------

double Animator::StateLength(int state) const {
    const AnimatorController* controller = Controller();
    if (!controller || state < 0) return 1.0;
    const auto& clip = controller->States()[static_cast<size_t>(state)].clip;
    // A state without a clip (or with a single-pose clip) still counts time, as if one second long.
    if (!clip || !clip->IsAlive() || !(clip->Length() > 0.0f)) return 1.0;
    return clip->Length();
}

float Animator::StateSpeed(int state) const {
    const AnimatorController* controller = Controller();
    if (!controller || state < 0) return 1.0f;
    const AnimatorState& s = controller->States()[static_cast<size_t>(state)];
    float value = s.speed;
    if (s.speedParameterIndex >= 0 && static_cast<size_t>(s.speedParameterIndex) < m_values.size())
        value *= m_values[static_cast<size_t>(s.speedParameterIndex)].f;
    return value;
}

bool Animator::StateLoops(int state) const {
    const AnimatorController* controller = Controller();
    if (!controller || state < 0) return false;
    const auto& clip = controller->States()[static_cast<size_t>(state)].clip;
    return clip && clip->IsAlive() && clip->IsLooping();
}

// Maps the unwrapped state clock to a time inside the clip: loops wrap, other clips hold their
// first or last pose.
float Animator::ClipTime(int state, double time) const {
    const AnimatorController* controller = Controller();
    if (!controller || state < 0) return 0.0f;
    const auto& clip = controller->States()[static_cast<size_t>(state)].clip;
    if (!clip || !clip->IsAlive()) return 0.0f;
    const double length = clip->Length();
    if (!(length > 0.0)) return 0.0f;
    // Rounding down rather than towards zero makes backward play wrap too: -0.5 in a two-second
    // clip gives 1.5.
    if (clip->IsLooping()) return static_cast<float>(time - std::floor(time / length) * length);
    return static_cast<float>(std::clamp(time, 0.0, length));
}

// Moves the clock and records the window it covered. Events use the window at once and
// ExitTimeReached reads it later in the same step.
void Animator::Advance(Playback& playback, float deltaTime) {
    playback.previous = playback.time;
    // The fresh mark is used up here, even by a step of zero length, so what lies exactly on the
    // start counts once.
    playback.windowIncludesStart = playback.fresh;
    playback.fresh = false;
    playback.time += static_cast<double>(deltaTime) * static_cast<double>(StateSpeed(playback.state));
    CollectEvents(playback.state, playback.previous, playback.time, playback.windowIncludesStart);
}

// Queues the clip's events that lie between two clock times. Nothing is called yet; FireEvents
// does that after the pose is written.
void Animator::CollectEvents(int state, double from, double to, bool includeStart) {
    const AnimatorController* controller = Controller();
    const AssetPtr<AnimationClip>& clip = controller->States()[static_cast<size_t>(state)].clip;
    if (!clip || !clip->IsAlive() || clip->Events().empty()) return;
    const std::vector<AnimationEvent>& events = clip->Events();
    const double length = clip->Length();
    // The end of the window belongs to it and the start does not, so consecutive steps meet
    // without firing an event twice. The start counts only for a fresh playback. Backwards, the
    // same rule holds with the comparisons turned round.
    auto inWindow = [&](double at) {
        if (at == from) return includeStart;
        return to >= from ? (at > from && at <= to) : (at < from && at >= to);
    };
    auto fire = [&](size_t index) {
        m_pendingEvents.push_back(PendingEvent{Ref<AnimationClip>(clip.get()), index});
    };

    if (clip->IsLooping() && length > 0.0) {
        // Every pass of the loop between `from` and `to` fires the events of that pass, in time order.
        long long first = static_cast<long long>(std::floor(from / length));
        // Example with a one-second loop and an event at 0.25: a step from 0.9 to 1.3 visits
        // passes 0 and 1. Pass 0 puts the event at 0.25, outside the window; pass 1 puts it at
        // 1.25, so it fires.
        long long last = static_cast<long long>(std::floor(to / length));
        if (to >= from) {
            first = std::max(first, last - kMaxLoopsPerStep);
            for (long long k = first; k <= last; ++k) {
                for (size_t i = 0; i < events.size(); ++i) {
                    // Leaving the loop here relies on the events being sorted by time.
                    if (events[i].time > length) break;
                    if (inWindow(static_cast<double>(k) * length + events[i].time)) fire(i);
                }
            }
        } else {
            last = std::min(last, first + kMaxLoopsPerStep);
            for (long long k = first; k >= last; --k) {
                for (size_t i = events.size(); i-- > 0;) {
                    // Going backwards the latest events come first, so one beyond the clip's end
                    // is skipped and the search goes on to earlier ones.
                    if (events[i].time > length) continue;
                    if (inWindow(static_cast<double>(k) * length + events[i].time)) fire(i);
                }
            }
        }
        return;
    }
    // Played once: the clip holds its last pose once it ends, so its events fire at most once per pass.
    from = std::clamp(from, 0.0, length);
    // With both ends clamped, a step from 0.9 to 1.4 in a one-second clip becomes 0.9 to 1.0 and
    // fires an event at 1.0. The next step is 1.0 to 1.0 and fires nothing.
    to = std::clamp(to, 0.0, length);
    if (to >= from) {
        for (size_t i = 0; i < events.size(); ++i) {
            if (inWindow(events[i].time)) fire(i);
        }
    } else {
        for (size_t i = events.size(); i-- > 0;) {
            if (inWindow(events[i].time)) fire(i);
        }
    }
}

// All conditions must hold. An empty list holds, which leaves the exit time alone to decide. A
// condition whose parameter index is out of range makes the transition impossible instead of being
// ignored.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    const AnimatorController* controller = Controller();
    for (const AnimatorCondition& c : transition.conditions) {
        if (c.parameterIndex < 0 || static_cast<size_t>(c.parameterIndex) >= m_values.size()) return false;
        const ParameterValue& v = m_values[static_cast<size_t>(c.parameterIndex)];
        const bool isFloat =
            controller->Parameters()[static_cast<size_t>(c.parameterIndex)].type == ParamType::Float;
        // Integers are compared as floats, which are exact up to 16777216; beyond that,
        // neighbouring values can compare as equal.
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = number == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = number != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// Tests the window of the last advance in normalised time. It has to run after Advance, which sets
// that window.
bool Animator::ExitTimeReached(const AnimatorStateTransition& transition, const Playback& playback) const {
    if (!transition.hasExitTime) return true;
    const double length = StateLength(playback.state);
    const double from = playback.previous / length;
    const double to = playback.time / length;
    const double exit = transition.exitTime;
    if (StateLoops(playback.state) && exit < 1.0) {
        // Below one the exit time comes round once per loop; the transition may leave only then.
        if (to < from) return false;
        // Finds the first loop whose exit point lies in the window. With exit 0.75, a step from
        // 0.7 to 0.8 gives k = 0, and 0.75 is reached. From 0.8 to 0.9 gives k = 1, so the next
        // chance is 1.75 and the answer is no. A fresh window rounds up instead, so a start
        // exactly on the exit point counts.
        double k = playback.windowIncludesStart ? std::ceil(from - exit) : std::floor(from - exit) + 1.0;
        k = std::max(k, 0.0);
        return exit + k <= to;
    }
    // From one upwards the exit time counts total play: 2.5 means two and a half passes. Once
    // passed it stays reached, so conditions that come true later can still take the transition.
    return to >= exit;
}

// Takes at most one transition per step, the first in list order that qualifies. Triggers tested
// by the others stay set.
void Animator::CheckTransitions() {
    const AnimatorController* controller = Controller();
    auto fire = [&](const AnimatorStateTransition& t) {
        // Consumes the triggers this transition required to be set. ConditionsHold has already
        // checked the indices, so it must come before any call to this.
        for (const AnimatorCondition& c : t.conditions) {
            if (c.mode == AnimatorConditionMode::If &&
                controller->Parameters()[static_cast<size_t>(c.parameterIndex)].type == ParamType::Trigger)
                m_values[static_cast<size_t>(c.parameterIndex)].b = false;
        }
        double seconds = t.duration;
        if (!t.hasFixedDuration) {
            const double stateSpeed = std::fabs(StateSpeed(m_current.state));
            seconds = t.duration * StateLength(m_current.state) / (stateSpeed > 1e-6 ? stateSpeed : 1.0);
        }
        StartTransition(t.destinationState, seconds, t.offset * StateLength(t.destinationState));
    };
    // Any-state transitions come first and may interrupt a transition in progress.
    for (const AnimatorStateTransition& t : controller->AnyStateTransitions()) {
        // During a fade the destination counts as the playing state. Otherwise a bool that stays
        // true would restart the same fade on every step.
        const int playing = m_inTransition ? m_next.state : m_current.state;
        if (!t.canTransitionToSelf && t.destinationState == playing) continue;
        if (ConditionsHold(t) && ExitTimeReached(t, m_current)) {
            fire(t);
            return;
        }
    }
    if (m_inTransition) return;
    for (const AnimatorStateTransition& t :
         controller->States()[static_cast<size_t>(m_current.state)].transitions) {
        if (ConditionsHold(t) && ExitTimeReached(t, m_current)) {
            fire(t);
            return;
        }
    }
}

// Stores the pose of the running fade as it stands, so the next fade can start from it. It reads
// the old states and times, so it must run before StartTransition overwrites them.
void Animator::FreezeTransitionPose() {
    AnimatorBindings& b = *m_bindings;
    const float weight = static_cast<float>(std::clamp(m_transitionElapsed / m_transitionDuration, 0.0, 1.0));
    b.Sample(m_next.state, ClipTime(m_next.state, m_next.time), b.destination);
    if (m_fromFrozen) {
        // When a frozen fade is interrupted again, the frozen buffer is both input and output, so
        // Blend has to work in place.
        b.Blend(b.frozen, b.destination, weight, b.frozen);
    } else {
        b.Sample(m_current.state, ClipTime(m_current.state, m_current.time), b.source);
        b.Blend(b.source, b.destination, weight, b.frozen);
    }
}

// Begins a fade or, without a positive duration, switches at once. It therefore keeps the rule
// that a running transition has a duration above zero, on which the weight divisions rely.
void Animator::StartTransition(int destination, double durationSeconds, double startTime) {
    Playback target{destination, startTime, startTime, true, false};
    if (!(durationSeconds > 0.0)) {
        m_current = target;
        m_inTransition = false;
        m_fromFrozen = false;
        return;
    }
    if (m_inTransition) {
        // Interrupted: fade on from the pose shown now, so nothing jumps.
        FreezeTransitionPose();
        m_fromFrozen = true;
        // With a frozen source this record no longer gives the pose, but it still stands for the
        // current state in state information, in relative durations and if the frozen pose is
        // dropped.
        m_current = m_next;
    }
    m_next = target;
    m_inTransition = true;
    m_transitionElapsed = 0.0;
    m_transitionDuration = durationSeconds;
}

// Samples and writes the pose for the clocks as they stand. A fade started in this step has weight
// 0 and still shows its source; an immediate switch already shows the new state.
void Animator::ComposePose() {
    AnimatorBindings& b = *m_bindings;
    if (!m_inTransition) {
        b.Sample(m_current.state, ClipTime(m_current.state, m_current.time), b.source);
        b.Write(b.source);
        return;
    }
    const float weight = static_cast<float>(std::clamp(m_transitionElapsed / m_transitionDuration, 0.0, 1.0));
    b.Sample(m_next.state, ClipTime(m_next.state, m_next.time), b.destination);
    if (m_fromFrozen) {
        b.Blend(b.frozen, b.destination, weight, b.blended);
    } else {
        b.Sample(m_current.state, ClipTime(m_current.state, m_current.time), b.source);
        b.Blend(b.source, b.destination, weight, b.blended);
    }
    b.Write(b.blended);
}

void Animator::FireEvents() {
    // Remembered because Evaluate may be called directly on an inactive animator; its events
    // should still run, and only a change during the loop ends them.
    const bool wasActive = IsActiveAndEnabled();
    for (size_t i = 0; i < m_pendingEvents.size(); ++i) {
        // An event that disabled or destroyed the animator ends the rest of the frame's events.
        if (IsDestroyRequested() || (wasActive && !IsActiveAndEnabled())) break;
        // Copied so that the clip reference is held while the method runs. The index is checked
        // again because an earlier event may have shortened the clip's list.
        const PendingEvent pending = m_pendingEvents[i];
        if (!pending.clip || pending.index >= pending.clip->Events().size()) continue;
        const AnimationEvent event = pending.clip->Events()[pending.index]; // the method may edit the clip
        if (AnimationEventRegistry::Dispatch(*gameObject(), event) > 0) continue;
        const uint32_t key = NameHash(event.functionName);
        // One report per method name, whichever clip the event came from.
        if (!Contains(m_warnedEvents, key)) {
            m_warnedEvents.push_back(key);
            Log::Error("Animator: event '" + event.functionName + "' of clip '" + pending.clip->Name() +
                           "' has no receiver on the animator's object",
                       this);
        }
    }
    m_pendingEvents.clear();
}

// One step of the animator. Clocks move first, so transitions see the new window; the pose
// follows, so a new transition is part of it; events come last, so their methods find the finished
// pose.
void Animator::Evaluate(float deltaTime) {
    if (m_evaluating) {
        Log::Warning("Animator: Evaluate was called from inside its own step; ignored", this);
        return;
    }
    if (!Prepare()) return;
    if (!std::isfinite(deltaTime)) deltaTime = 0.0f;
    {
        FlagScope scope(m_evaluating);
        m_pendingEvents.clear();
        const float delta = deltaTime * speed;
        if (m_inTransition) {
            // A frozen source has no clock to move and its state queues no events; otherwise both
            // sides of a fade advance and both may fire events.
            if (!m_fromFrozen) Advance(m_current, delta);
            Advance(m_next, delta);
            // The absolute value lets a fade finish while playing backwards. The animator's speed
            // counts here: at speed 2, a one-second fade takes half a second of frame time.
            m_transitionElapsed += std::fabs(static_cast<double>(delta));
            if (m_transitionElapsed >= m_transitionDuration) {
                // Copied with its window, so exit times of the state just reached are tested
                // against this same step.
                m_current = m_next;
                m_inTransition = false;
                m_fromFrozen = false;
            }
        } else {
            Advance(m_current, delta);
        }
        CheckTransitions();
        ComposePose();
        FireEvents();
    }
    // Runs after the scope has cleared m_evaluating; inside it, SetController would only put the
    // request off again.
    if (m_hasDeferredController) {
        m_hasDeferredController = false;
        // A pending rebind is dropped because SetController clears the bindings itself.
        m_deferredRebind = false;
        SetController(std::move(m_deferredController));
    } else if (m_deferredRebind) {
        m_deferredRebind = false;
        Rebind();
    }
}

} // namespace Tallowmere::Engine
