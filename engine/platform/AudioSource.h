#pragma once
// A sound source on a scene object: plays its clip (or one-shot clips over it), stops, and tells whether
// it is playing. Playback runs on unscaled time, so a frozen game still finishes its sounds; the state is
// the same with or without an audio device. Disabling or destroying the source stops it.

#include "engine/core/Component.h"
#include "engine/platform/AudioClip.h"

#include <string_view>

namespace Tallowmere::Engine {

class AudioSystem;
template <class T>
class TypeBuilder;

class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    // Plays `clip` from its start (a playing clip restarts).
    void Play();
    // Plays another clip once, over whatever plays; Stop() ends it too.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
    void Stop();
    // Whether the clip or a one-shot is playing.
    bool IsPlaying() const;
    // Seconds into the clip started by Play(), 0 when it does not play.
    float Time() const;
    // How many sounds this source started (Play and PlayOneShot calls that had a clip).
    int PlayCount() const { return m_playCount; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<AudioSource>& t);

private:
    // For event lists and animation events: a SoundBank clip by name, once over whatever plays.
    void PlayOneShotNamed(std::string_view name);

    // The world's mixer; created only when a sound starts.
    AudioSystem* System(bool create) const;
    int m_playCount = 0;
};

} // namespace Tallowmere::Engine
