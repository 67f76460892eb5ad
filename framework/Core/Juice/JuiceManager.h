#pragma once

#include "framework/Core/Helpers/Hash128.h"
#include "framework/Core/Juice/Juice.h"
#include "framework/Core/Singleton.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Sequence.h"
#include "engine/platform/Haptics.h"

#include <cstddef>
#include <unordered_map>

namespace Tallowmere::Core {

// Runs juices: each running juice is one timed sequence on this component, recorded under the juice's
// Hash for exactly as long as the juice's IsRunning is true. A single instance in the main scene,
// reached through JuiceManager::I; effects spawned in world space become children of its object.
class JuiceManager final : public Singleton<JuiceManager> {
public:
    // Starts the juice's sequence unless it is running already (a running juice is not restarted).
    // Within this call the start effect is spawned and the start pulse played; the curves begin to move
    // the target from the next frame.
    void Run(Juice& juiceToRun);
    // A running juice snaps to the curves' end pose and stops, without end effect or end pulse. Nothing
    // for an idle juice.
    void Stop(Juice& juice);

    // Whether a sequence runs under this key.
    bool IsRecorded(const Hash128& hash) const { return m_running.count(hash) != 0; }
    size_t RunningCount() const { return m_running.size(); }

    // Applies the curves at `ratio` (0 at the start, 1 at the end) to the target's local position, scale
    // and Euler angles, each group only when its curves ask for it. Nothing unless the juice affects its
    // transform and has curves.
    static void EvaluateValues(const Juice& juice, float ratio);
    // Spawns a copy of `fx` at the target's world pose, attached under the target or under this object
    // (ParentType). Only with SpawnFx and a template; a juice without a target has no pose to spawn at
    // and spawns nothing (with a warning).
    void MakeEffects(const Juice& juice, const Engine::TemplateSource& fx);
    // Plays `kind` when the juice has Haptic on and the kind is not None.
    static void MakeHaptic(const Juice& juice, Engine::HapticKind kind);

    // Drops a juice that goes away while it runs: its sequence stops and its record goes, nothing is
    // applied to its target.
    void Forget(Juice& juice);

    void OnDestroy() override;

private:
    struct Entry {
        Juice* juice = nullptr;
        Engine::SequenceHandle sequence;
    };

    Engine::Sequence JuiceRoutine(Juice* juice);
    // Ends the record of a juice (the sequence itself is left alone).
    void Release(Juice& juice);

    std::unordered_map<Hash128, Entry> m_running;
};

} // namespace Tallowmere::Core
