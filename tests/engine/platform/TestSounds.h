#pragma once
// Two sounds the platform tests register with the SoundBank, as a game registers its own: "tone", a
// 0.3-second note, and "tick", 30 ms long. RegisterTestSounds may be called by every test.

#include "engine/platform/SoundBank.h"
#include "engine/platform/SoundSynthesis.h"

#include <cmath>
#include <vector>

namespace Tallowmere::Testing {

inline std::vector<float> Tone() {
    auto s = Engine::SoundSynthesis::Silence(0.3);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(
            std::sin(2.0 * Engine::SoundSynthesis::kPi * 880.0 * Engine::SoundSynthesis::TimeOf(i)));
    Engine::SoundSynthesis::Normalise(s, 0.5f);
    return s;
}

inline std::vector<float> Tick() {
    auto s = Engine::SoundSynthesis::Silence(0.03);
    Engine::WhiteNoise noise(0xc11cu);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = noise.Next() * static_cast<float>(std::exp(-Engine::SoundSynthesis::TimeOf(i) / 0.006));
    Engine::SoundSynthesis::Normalise(s, 0.5f);
    return s;
}

inline void RegisterTestSounds() {
    Engine::SoundBank::Register("tone", &Tone);
    Engine::SoundBank::Register("tick", &Tick);
}

} // namespace Tallowmere::Testing
