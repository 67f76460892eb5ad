/*
 * Applies a MorphAction in two phases: every group first settles its elements' place in the scene,
 * then the switching runs, with everything that turns off ahead of everything that turns on. An
 * element listed on both sides therefore ends up on.
 */
#include "framework/Core/Juice/MorphAction.h"

namespace Tallowmere::Core {

using namespace Engine;

void MorphAction::Morph() const {
    // Detaching comes before any switching, so an object taken from its parent here no longer goes
    // inactive with that parent below.
    ObjectsToEnable.Prepare();
    ObjectsToDisable.Prepare();
    ComponentsToEnable.Prepare();
    ComponentsToDisable.Prepare();
    ParticlesToPlay.Prepare();
    ParticlesToEmit.Prepare();
    ParticlesToStop.Prepare();
    ParticlesToKill.Prepare();
    SoundsToPlay.Prepare();
    SoundsToStop.Prepare();

    ObjectsToDisable.ForEach([](GameObject& o) { o.SetActive(false); });
    ComponentsToDisable.ForEach([](Component& c) { c.SetEnabled(false); });
    ParticlesToStop.ForEach(
        [](ParticleSystem& p) { p.Stop(true, ParticleSystem::StopBehavior::StopEmitting); });
    ParticlesToKill.ForEach(
        [](ParticleSystem& p) { p.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear); });
    SoundsToStop.ForEach([](AudioSource& s) {
        if (s.IsPlaying()) s.Stop();
    });
    ObjectsToEnable.ForEach([](GameObject& o) { o.SetActive(true); });
    ComponentsToEnable.ForEach([](Component& c) { c.SetEnabled(true); });
    ParticlesToPlay.ForEach([](ParticleSystem& p) { p.Play(true); });
    ParticlesToEmit.ForEach([](ParticleSystem& p) { p.Emit(1); });
    // A sound that is already playing runs on instead of starting again.
    SoundsToPlay.ForEach([](AudioSource& s) {
        if (!s.IsPlaying()) s.Play();
    });
}

} // namespace Tallowmere::Core
