/*
 * Forwards playback to the world's AudioSystem, which holds the playing voices; the source keeps
 * only its settings and a start count. Starting a sound creates the mixer on demand, while
 * stopping and asking look for an existing one and take its absence as silence.
 */
#include "engine/platform/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AudioSystem.h"

namespace Tallowmere::Engine {

AudioSystem* AudioSource::System(bool create) const {
    World* world = gameObject() ? gameObject()->GetWorld() : nullptr;
    if (!world) return nullptr;
    return create ? &AudioSystem::Of(*world) : world->GetModule<AudioSystem>();
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    if (AudioSystem* system = System(true)) {
        system->Start(this, clip, 1.0f, loop, true);
        // Counts requests handed to the mixer, including a clip without samples, which the mixer
        // then ignores.
        ++m_playCount;
    }
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    if (AudioSystem* system = System(true)) {
        system->Start(this, std::move(oneShot), volumeScale, false, false);
        ++m_playCount;
    }
}

void AudioSource::Stop() {
    if (AudioSystem* system = System(false)) system->Stop(this);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = System(false);
    return system && system->IsPlaying(this);
}

float AudioSource::Time() const {
    AudioSystem* system = System(false);
    // -1 stands for no mixer or no main voice, so a source playing only one-shots reports 0.
    double position = system ? system->MainPosition(this) : -1.0;
    return position < 0.0 ? 0.0f : static_cast<float>(position);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // The mixer keeps a raw pointer to this source and reads its volume while mixing, so its
    // voices must go first.
    Stop();
}

} // namespace Tallowmere::Engine
