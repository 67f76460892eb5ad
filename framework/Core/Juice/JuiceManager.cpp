/*
 * Plays juices as coroutines and tracks the running ones in a table keyed by Hash. Run starts the
 * coroutine and then records it; each frame the coroutine advances its time and applies the
 * curves. A run ends by itself through Release, or from outside through Stop, Forget or the
 * manager's destruction. Each of these clears both the table record and IsRunning, which must stay
 * in step. The table and the coroutine hold plain pointers, so a juice must leave through Forget
 * before its memory goes.
 */
#include "framework/Core/Juice/JuiceManager.h"

#include "framework/Core/Helpers/HashMaker.h"
#include "framework/Core/Juice/JuiceCurves.h"

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <vector>

namespace Tallowmere::Core {

using namespace Engine;

void JuiceManager::Run(Juice& juiceToRun) {
    if (juiceToRun.IsRunning) return;
    // Two juices with one key would stop each other's sequences; only an authored duplicate key can
    // bring that about, since every copy draws its own.
    if (auto it = m_running.find(juiceToRun.Hash); it != m_running.end() && it->second.juice != &juiceToRun) {
        Log::Warning("Two juices share one identity key; the one started later gets a key of its own.", this);
        juiceToRun.Hash = HashMaker::GenerateHash();
    }
    SequenceHandle sequence = StartSequence(JuiceRoutine(&juiceToRun));
    // A sequence that did not start leaves the juice idle and unrecorded, so a later Run can try
    // again.
    if (!sequence.IsRunning()) return;
    m_running[juiceToRun.Hash] = Entry{&juiceToRun, sequence};
    juiceToRun.IsRunning = true;
}

void JuiceManager::Stop(Juice& juice) {
    if (!juice.IsRunning) return;
    EvaluateValues(juice, 1.0f);
    Forget(juice);
}

void JuiceManager::Forget(Juice& juice) {
    auto it = m_running.find(juice.Hash);
    // The pointer check keeps a juice from removing a record that another juice holds under the
    // same key.
    if (it != m_running.end() && it->second.juice == &juice) {
        // The handle is copied out first, because erasing the record destroys the one stored in
        // it.
        SequenceHandle sequence = it->second.sequence;
        m_running.erase(it);
        sequence.Stop();
    }
    juice.IsRunning = false;
}

// Called from inside the coroutine, which is about to return by itself, so unlike Forget it does
// not stop the sequence.
void JuiceManager::Release(Juice& juice) {
    auto it = m_running.find(juice.Hash);
    if (it != m_running.end() && it->second.juice == &juice) m_running.erase(it);
    juice.IsRunning = false;
}

void JuiceManager::OnDestroy() {
    // The sequences end with this component; their juices become idle so that a later manager runs them.
    for (auto& [hash, entry] : m_running)
        entry.juice->IsRunning = false;
    m_running.clear();
}

Sequence JuiceManager::JuiceRoutine(Juice* juice) {
    // Remembering whether there was a target at the start tells a target lost on the way, which
    // aborts the run, from a juice that never had one, which still runs its time and pulses.
    juice->AffectsTransform = static_cast<bool>(juice->TargetTransform);
    float t = 0.0f;
    // Read once, so a change to Duration during the run does not shift its end.
    const float duration = juice->Duration;
    MakeEffects(*juice, juice->StartFx);
    MakeHaptic(*juice, juice->StartHaptic);
    // This wait also lets Run write its record before the coroutine can reach a Release.
    co_await WaitFrame{};
    while (true) {
        // With a duration of 0.2 and frames of 0.08 the ratios are 0.4, 0.8 and 1.2, so the run
        // ends on its third frame.
        t += Time::DeltaTime();
        // A run without a positive duration is over at its first frame.
        const float ratio = duration > 0.0f ? t / duration : 1.0f;
        if (juice->AffectsTransform && !juice->TargetTransform) {
            Log::Warning("Juice's target transform returned null. Aborting juice.", this);
            // An aborted run plays neither end effect nor end pulse.
            Release(*juice);
            co_return;
        }
        if (juice->AffectsTransform) EvaluateValues(*juice, ratio);
        if (ratio < 1.0f) {
            co_await WaitFrame{};
            continue;
        }
        MakeEffects(*juice, juice->EndFx);
        MakeHaptic(*juice, juice->EndHaptic);
        // The last ratio usually lies past 1, so the pose is set once more at exactly 1. The end
        // effect has been spawned by then, at the pose of the overshot ratio.
        EvaluateValues(*juice, 1.0f);
        Release(*juice);
        co_return;
    }
}

void JuiceManager::EvaluateValues(const Juice& juice, float ratio) {
    const Core::JuiceCurves* curves = juice.JuiceCurves.Get();
    Transform* target = juice.TargetTransform.Get();
    // Target and curves are looked up afresh on each call, so one that has gone since the start
    // simply means no change.
    if (!juice.AffectsTransform || !curves || !target) return;
    if (curves->EffectsPosition) {
        target->SetLocalPosition(Vector3(curves->XPosCurve.Evaluate(ratio), curves->YPosCurve.Evaluate(ratio),
                                         curves->ZPosCurve.Evaluate(ratio)));
    }
    if (curves->EffectsScale) {
        target->SetLocalScale(Vector3(curves->XScaleCurve.Evaluate(ratio),
                                      curves->YScaleCurve.Evaluate(ratio),
                                      curves->ZScaleCurve.Evaluate(ratio)));
    }
    if (curves->EffectsRotation) {
        target->SetLocalEulerAngles(Vector3(curves->XRotationCurve.Evaluate(ratio),
                                            curves->YRotationCurve.Evaluate(ratio),
                                            curves->ZRotationCurve.Evaluate(ratio)));
    }
}

void JuiceManager::MakeEffects(const Juice& juice, const TemplateSource& fx) {
    if (!juice.SpawnFx || !fx.IsSet()) return;
    Transform* target = juice.TargetTransform.Get();
    if (!target) {
        Log::Warning("Juice has no target transform to spawn its effect at; the effect is skipped.", this);
        return;
    }
    GameObject* effect =
        Instantiate(fx, InstantiateOptions().At(target->Position()).Rotated(target->Rotation()));
    // Without an instance there is nothing to attach.
    if (!effect) return;
    Transform* parent = juice.ParentType == FxParentType::This ? target : transform();
    effect->transform()->SetParent(parent, true);
}

void JuiceManager::MakeHaptic(const Juice& juice, HapticKind kind) {
    if (kind == HapticKind::None || !juice.Haptic) return;
    Haptics::Play(kind);
}

} // namespace Tallowmere::Core
