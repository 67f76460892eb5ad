#pragma once

#include "framework/Core/Juice/MorphSettings.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A bundle of scene changes configured in a component's settings and applied in one call: objects
// switched on and off, components enabled and disabled, particle systems played, emitted, stopped or
// killed, sounds played and stopped, each group optionally detached, returned or destroyed.
struct MorphAction {
    MorphSettings<Engine::GameObject> ObjectsToEnable;
    MorphSettings<Engine::GameObject> ObjectsToDisable;
    MorphSettings<Engine::Component> ComponentsToEnable;
    MorphSettings<Engine::Component> ComponentsToDisable;
    MorphSettings<Engine::ParticleSystem> ParticlesToPlay;
    MorphSettings<Engine::ParticleSystem> ParticlesToEmit;
    MorphSettings<Engine::ParticleSystem> ParticlesToStop;
    MorphSettings<Engine::ParticleSystem> ParticlesToKill;
    MorphSettings<Engine::AudioSource> SoundsToPlay;
    MorphSettings<Engine::AudioSource> SoundsToStop;
    // Kept with the bundle for its users; Morph does not touch it.
    Engine::Ref<Engine::Animator> TargetAnimator;

    // Prepares every group (returns, detaching, destruction), then: switches off, disables, stops,
    // kills and stops sounds first, and switches on, enables, plays, emits and plays sounds after.
    // Elements that no longer exist are skipped; the lists are not changed.
    void Morph() const;

    static void Reflect(Engine::TypeBuilder<MorphAction>& t);
};

} // namespace Tallowmere::Core
