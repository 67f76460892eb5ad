#pragma once
// A short sound in memory: mono samples from -1 to 1 at a sample rate. Clips are shared, immutable values;
// the game's own clips come from SoundBank.

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);

    const std::string& Name() const { return m_name; }
    const std::vector<float>& Samples() const { return m_samples; }
    int SampleRate() const { return m_sampleRate; }
    // Seconds.
    float Length() const;

private:
    std::string m_name;
    std::vector<float> m_samples;
    int m_sampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Content names a clip of the SoundBank ("Coin"; engine/platform/PlatformRegistration.h has the codec).
template <class T, class Enable>
struct Codec;
template <>
struct Codec<AudioClipPtr, void>;

} // namespace Tallowmere::Engine
