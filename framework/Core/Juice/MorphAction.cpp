#include "framework/Core/Juice/MorphAction.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

using namespace Engine;

void MorphAction::Reflect(Engine::TypeBuilder<MorphAction>& t) {
    t.Field("ObjectsToEnable", &MorphAction::ObjectsToEnable);
    t.Field("ObjectsToDisable", &MorphAction::ObjectsToDisable);
    t.Field("ComponentsToEnable", &MorphAction::ComponentsToEnable);
    t.Field("ComponentsToDisable", &MorphAction::ComponentsToDisable);
    t.Field("ParticlesToPlay", &MorphAction::ParticlesToPlay);
    t.Field("ParticlesToEmit", &MorphAction::ParticlesToEmit);
    t.Field("ParticlesToStop", &MorphAction::ParticlesToStop);
    t.Field("ParticlesToKill", &MorphAction::ParticlesToKill);
    t.Field("SoundsToPlay", &MorphAction::SoundsToPlay);
    t.Field("SoundsToStop", &MorphAction::SoundsToStop);
    t.Field("TargetAnimator", &MorphAction::TargetAnimator);
}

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
