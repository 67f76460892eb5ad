#pragma once
// Building blocks for sounds made in code instead of read from files: white noise with a generator of its
// own (so that making a sound leaves the game's random generator alone), a one-pole low-pass filter whose
// cutoff may move while it runs, a silent buffer of a length, and normalising to a peak. A game writes its
// recipes with them and registers the results with the SoundBank.
//
//   std::vector<float> Tick() {                      // 30 ms of fading noise
//       auto s = SoundSynthesis::Silence(0.03);
//       WhiteNoise noise(0xc11cu);
//       for (size_t i = 0; i < s.size(); ++i)
//           s[i] = noise.Next() * static_cast<float>(std::exp(-SoundSynthesis::TimeOf(i) / 0.006));
//       SoundSynthesis::Normalise(s, 0.5f);
//       return s;
//   }

#include "engine/platform/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {

// White noise from -1 to 1 (xorshift32). The same seed gives the same noise.
class WhiteNoise {
public:
    explicit WhiteNoise(uint32_t seed) : m_state(seed ? seed : 1u) {}
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t m_state;
};

// A one-pole low-pass filter at the synthesis rate; the cutoff is given per sample.
class LowPassFilter {
public:
    float Run(float in, double cutoffHz);

private:
    float m_state = 0.0f;
};

class SoundSynthesis {
public:
    // Samples per second of everything made here (AudioClip's default rate).
    static constexpr int kRate = AudioClip::kDefaultSampleRate;
    static constexpr double kPi = 3.14159265358979323846;

    // `seconds` of silence at kRate.
    static std::vector<float> Silence(double seconds);
    // Seconds from the start at sample `index`.
    static double TimeOf(size_t index) { return static_cast<double>(index) / kRate; }
    // Scales the samples so that the loudest is `peak`; silence stays silent.
    static void Normalise(std::vector<float>& samples, float peak);
};

} // namespace Tallowmere::Engine
