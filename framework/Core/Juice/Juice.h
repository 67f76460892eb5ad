#pragma once

#include "framework/Core/Helpers/Hash128.h"
#include "framework/Core/Juice/FxParentType.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

class JuiceCurves;

// A short feedback effect configured inside another component's settings: it moves, scales and turns
// its target along curves for Duration seconds of game time, can spawn an effect object when it starts
// and when it ends, and can play a haptic pulse at both moments. The juice manager runs it and keeps
// the running ones by Hash.
//
// A juice is tied to the place it lives in. Every copy is a juice of its own: copying (in code, or when
// content instantiates or clones the component holding it) gives the copy a fresh Hash and leaves it
// idle, so copies never collide in the manager. A juice that goes away while it runs (its owner was
// destroyed) is dropped by the manager, so no sequence outlives it.
class Juice {
public:
    // Identity in the manager's table; drawn when the juice is made.
    Hash128 Hash;
    // A sequence plays this juice. Kept by the manager.
    bool IsRunning = false;
    // The transform animated; effects spawn at its pose.
    Engine::Ref<Engine::Transform> TargetTransform;
    Engine::Ref<Core::JuiceCurves> JuiceCurves;
    // Seconds of game time.
    float Duration = 0.2f;
    bool SpawnFx = false;
    FxParentType ParentType = FxParentType::This;
    Engine::TemplateRef<> StartFx;
    Engine::TemplateRef<> EndFx;
    bool Haptic = false;
    Engine::HapticKind StartHaptic = Engine::HapticKind::None;
    Engine::HapticKind EndHaptic = Engine::HapticKind::None;
    // Whether the curves are applied; worked out again at every start (there is a target).
    bool AffectsTransform = false;

    Juice();
    // The settings of `other` under an identity of its own, idle.
    Juice(const Juice& other);
    // Takes the settings of `other`; this juice keeps its identity and its run.
    Juice& operator=(const Juice& other);
    ~Juice();

    // JuiceManager::I->Run(*this).
    void Run();
    // JuiceManager::I->Stop(*this).
    void Stop();
    // A new idle juice with a fresh Hash and the target, curves, duration and effect settings of this
    // one, without the haptic settings (Haptic off, both kinds None).
    Juice Copy() const;

    static void Reflect(Engine::TypeBuilder<Juice>& t);

private:
    void CopySettings(const Juice& other);
};

} // namespace Tallowmere::Core
