#pragma once
// Mixes the playing sound sources of a world, once a frame at the presentation step, by the frame's
// unscaled time, and hands the mix to the process's audio output when there is one. Owned by the world
// (AudioSource adds it on first use).

#include "engine/core/WorldModule.h"
#include "engine/platform/AudioClip.h"

#include <vector>

namespace Tallowmere::Engine {

class AudioOutput;
class AudioSource;
class World;

class AudioSystem final : public WorldModule {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    static AudioSystem& Of(World& world);

    // --- Used by AudioSource ---
    // The voice's loudness is the source's volume (read as it plays) times volumeScale.
    void Start(const AudioSource* source, AudioClipPtr clip, float volumeScale, bool loop, bool main);
    void Stop(const AudioSource* source);
    bool IsPlaying(const AudioSource* source) const;
    // Seconds into the source's main clip, or -1 when it does not play.
    double MainPosition(const AudioSource* source) const;

    size_t VoiceCount() const { return m_voices.size(); }
    // Advances every voice by `seconds`, mixing into the output when there is one.
    void Advance(double seconds);

    void Present(World& world, bool present) override;
    void Shutdown(World& world) override;

    // --- Process-wide ---
    // Not owned; nullptr (the default) plays nothing.
    static void SetOutput(AudioOutput* output);
    static AudioOutput* Output();
    static float MasterVolume();
    static void SetMasterVolume(float volume);
    static bool IsMuted();
    static void SetMuted(bool muted);

private:
    struct Voice {
        const AudioSource* source;
        AudioClipPtr clip;
        double position; // in clip samples
        float volumeScale;
        bool loop;
        bool main;
    };

    std::vector<Voice> m_voices;
    std::vector<float> m_mix;
    double m_pendingSamples = 0.0;
};

} // namespace Tallowmere::Engine
