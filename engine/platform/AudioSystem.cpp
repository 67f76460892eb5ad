#include "engine/platform/AudioSystem.h"

#include "engine/core/World.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

namespace {
struct OutputState {
    AudioOutput* output = nullptr;
    float masterVolume = 1.0f;
    bool muted = false;
};
OutputState& Global() {
    static OutputState state;
    return state;
}
} // namespace

AudioSystem::AudioSystem(World&) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(World& world) {
    return *world.GetOrAddModule<AudioSystem>();
}

void AudioSystem::Start(const AudioSource* source, AudioClipPtr clip, float volumeScale, bool loop,
                        bool main) {
    // Voices are never empty, which Advance relies on: a looping one would otherwise wrap by a
    // length of zero.
    if (!clip || clip->Samples().empty()) return;
    if (main) {
        // Only the source's main voice is replaced; its one-shots play on.
        std::erase_if(m_voices, [source](const Voice& v) { return v.source == source && v.main; });
    }
    m_voices.push_back(Voice{source, std::move(clip), 0.0, volumeScale, loop, main});
}

void AudioSystem::Stop(const AudioSource* source) {
    std::erase_if(m_voices, [source](const Voice& v) { return v.source == source; });
}

bool AudioSystem::IsPlaying(const AudioSource* source) const {
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [source](const Voice& v) { return v.source == source; });
}

double AudioSystem::MainPosition(const AudioSource* source) const {
    for (const Voice& v : m_voices)
        if (v.source == source && v.main) return v.position / v.clip->SampleRate();
    return -1.0;
}

void AudioSystem::Advance(double seconds) {
    if (!(seconds > 0.0)) return;
    AudioOutput* output = Global().output;
    const int rate = output ? output->SampleRate() : AudioClip::kDefaultSampleRate;
    m_pendingSamples += seconds * rate;
    const size_t count = static_cast<size_t>(m_pendingSamples);
    // The fraction carries over, so sound does not drift from game time. At 22050 Hz a 10 ms frame
    // is 220.5 samples: 220 go out now and 221 in the next frame.
    m_pendingSamples -= static_cast<double>(count);
    if (count == 0) return;

    const bool mixing = output != nullptr;
    if (mixing) m_mix.assign(count, 0.0f);
    const float master = Global().muted ? 0.0f : Global().masterVolume;

    for (Voice& v : m_voices) {
        const std::vector<float>& samples = v.clip->Samples();
        const double length = static_cast<double>(samples.size());
        // Clip samples per output sample: a 22050 Hz clip on a 44100 Hz output steps by 0.5, so
        // every second value is interpolated.
        const double step = static_cast<double>(v.clip->SampleRate()) / rate;
        const float gain = v.source->mute ? 0.0f : v.source->volume * v.volumeScale * master;
        const bool audible = mixing && gain > 0.0f;
        if (!audible) {
            // An unheard voice skips ahead in one jump, so it ends when it would have if heard.
            // The remainder handles several loops in one frame.
            v.position += step * static_cast<double>(count);
            if (v.loop) v.position = std::fmod(v.position, length);
            continue;
        }
        for (size_t i = 0; i < count; ++i) {
            if (v.position >= length) {
                if (!v.loop) break;
                v.position -= length;
            }
            size_t at = static_cast<size_t>(v.position);
            float frac = static_cast<float>(v.position - static_cast<double>(at));
            float a = samples[at];
            // Past the last sample a loop blends into its first one and a single play into
            // silence. With four samples, position 3.5 in a loop lies halfway between the last and
            // the first.
            float b = at + 1 < samples.size() ? samples[at + 1] : (v.loop ? samples[0] : 0.0f);
            m_mix[i] += gain * (a + (b - a) * frac);
            v.position += step;
        }
    }
    std::erase_if(m_voices, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.clip->Samples().size());
    });

    if (mixing) {
        // Voices are summed without scaling, so loud overlaps can leave the range the output
        // expects.
        for (float& s : m_mix)
            s = std::clamp(s, -1.0f, 1.0f);
        output->Submit(m_mix.data(), m_mix.size());
    }
}

void AudioSystem::Present(World& world, bool present) {
    (void)present;
    Advance(static_cast<double>(world.GetTime().unscaledDeltaTime));
}

void AudioSystem::Shutdown(World& world) {
    (void)world;
    m_voices.clear();
}

void AudioSystem::SetOutput(AudioOutput* output) {
    Global().output = output;
}
AudioOutput* AudioSystem::Output() {
    return Global().output;
}
float AudioSystem::MasterVolume() {
    return Global().masterVolume;
}
void AudioSystem::SetMasterVolume(float volume) {
    Global().masterVolume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioSystem::IsMuted() {
    return Global().muted;
}
void AudioSystem::SetMuted(bool muted) {
    Global().muted = muted;
}

} // namespace Tallowmere::Engine
