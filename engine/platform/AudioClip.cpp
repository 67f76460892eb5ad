/*
 * Takes over the sample data and swaps a rate of zero or less for the default, so Length never
 * divides by zero.
 */
#include "engine/platform/AudioClip.h"

namespace Tallowmere::Engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : m_name(std::move(name)), m_samples(std::move(samples)),
      m_sampleRate(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(m_samples.size()) / m_sampleRate);
}

} // namespace Tallowmere::Engine
