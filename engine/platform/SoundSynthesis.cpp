#include "engine/platform/SoundSynthesis.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

float LowPassFilter::Run(float in, double cutoffHz) {
    const float a =
        static_cast<float>(1.0 - std::exp(-2.0 * SoundSynthesis::kPi * cutoffHz / SoundSynthesis::kRate));
    m_state += a * (in - m_state);
    return m_state;
}

std::vector<float> SoundSynthesis::Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

void SoundSynthesis::Normalise(std::vector<float>& samples, float peak) {
    float max = 0.0f;
    for (float v : samples)
        max = std::max(max, std::fabs(v));
    if (max <= 0.0f) return;
    for (float& v : samples)
        v *= peak / max;
}

} // namespace Tallowmere::Engine
