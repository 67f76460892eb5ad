/*
 * Builds short mono sounds from sines and noise and hands them out as shared clips by enum value
 * or by name. Each recipe fills a buffer sample by sample, then scales it to its own peak, so the
 * peaks set how loud the sounds are against each other. Load runs the recipes once and stores the
 * results in one static array; Get calls Load first, and Find goes through Get, so no caller has
 * to load beforehand. The noise seeds are fixed, which makes the clips repeatable.
 */
#include "engine/platform/SoundBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Tallowmere::Engine {

namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;
constexpr double kPi = 3.14159265358979323846;
// Indexed by GameSound: Find casts a position here straight to the enum, so the order must match
// the enum's. A missing entry would leave an empty name.
constexpr std::array<std::string_view, static_cast<size_t>(GameSound::Count)> kNames = {
    "throw", "impact", "explosion", "coin", "click"};

// White noise from -1 to 1 (xorshift32), its own so the game's generator is untouched.
class Noise {
public:
    // A zero state would stay zero through every shift and xor, so a zero seed becomes 1.
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 1u) {}
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it: a state
        // of 0x80000000 gives 0.
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t m_state;
};

std::vector<float> Buffer(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

// Scales so that the largest magnitude equals peak: with a maximum of 2 and a peak of 0.5, each
// sample is multiplied by 0.25.
void Normalise(std::vector<float>& s, float peak) {
    float max = 0.0f;
    for (float v : s)
        max = std::max(max, std::fabs(v));
    // A silent or empty buffer stays as it is; scaling it would divide by zero.
    if (max <= 0.0f) return;
    for (float& v : s)
        v *= peak / max;
}

// A one-pole low-pass filter whose cutoff can move while it runs.
struct LowPass {
    float state = 0.0f;
    float Run(float in, double cutoffHz) {
        // The share of the gap to the input covered in one sample, between 0 and 1; a higher
        // cutoff follows faster. It is worked out per call because the callers move the cutoff.
        float a = static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate));
        state += a * (in - state);
        return state;
    }
};

std::vector<float> Throw() {
    // A whoosh: filtered noise whose brightness rises and falls with its loudness.
    auto s = Buffer(0.28);
    Noise noise(0x7417u);
    LowPass lp;
    const double n = static_cast<double>(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        double x = static_cast<double>(i) / n;
        // Half a sine over the clip: 0 at the start, 1 in the middle, near 0 at the end. The
        // cutoff therefore goes from 300 Hz up to 2800 Hz and back.
        double shape = std::sin(kPi * x);
        s[i] = static_cast<float>(shape * shape) * lp.Run(noise.Next(), 300.0 + 2500.0 * shape);
    }
    Normalise(s, 0.6f);
    return s;
}

std::vector<float> Impact() {
    // A thud: a falling low tone and a short noise crack.
    auto s = Buffer(0.18);
    Noise noise(0x1a9ac7u);
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double freq = 60.0 + 90.0 * std::exp(-t / 0.04);
        // The phase is summed step by step because the pitch moves, from 150 Hz towards 60 Hz
        // (about 93 Hz after 40 ms). Multiplying the current pitch by the time would bend the
        // sweep.
        phase += 2.0 * kPi * freq / kRate;
        s[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.05) +
                                  0.5 * noise.Next() * std::exp(-t / 0.008));
    }
    Normalise(s, 0.8f);
    return s;
}

std::vector<float> Explosion() {
    // A blast: noise that darkens as it decays, over a low rumble.
    auto s = Buffer(0.9);
    Noise noise(0xb0b0u);
    LowPass lp;
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // A 5 ms ramp from zero, so the blast doesn't open with a jump.
        double attack = std::min(1.0, t / 0.005);
        double cutoff = 200.0 + 2200.0 * std::exp(-t / 0.15);
        phase += 2.0 * kPi * 48.0 / kRate;
        // The factor 3 makes up for level that the low-pass filter takes out of the noise.
        double body = lp.Run(noise.Next(), cutoff) * 3.0 * std::exp(-t / 0.25);
        double rumble = 0.6 * std::sin(phase) * std::exp(-t / 0.3);
        s[i] = static_cast<float>(attack * (body + rumble));
    }
    Normalise(s, 0.9f);
    return s;
}

std::vector<float> Coin() {
    // Two bright notes, B5 then E6.
    auto s = Buffer(0.3);
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        bool second = t >= 0.07;
        double freq = second ? 1318.5 : 987.8;
        // Time since the current note began, so the second note gets its own attack and decay. At
        // t = 0.071 it is 0.001, halfway up the 2 ms ramp.
        double local = second ? t - 0.07 : t;
        phase += 2.0 * kPi * freq / kRate;
        double tone = std::sin(phase) + 0.3 * std::sin(3.0 * phase);
        double env = std::min(1.0, local / 0.002) * std::exp(-local / (second ? 0.09 : 0.05));
        s[i] = static_cast<float>(tone * env);
    }
    Normalise(s, 0.5f);
    return s;
}

std::vector<float> Click() {
    // A short tick for buttons.
    auto s = Buffer(0.03);
    Noise noise(0xc11cu);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        s[i] = static_cast<float>((std::sin(2.0 * kPi * 1800.0 * t) + 0.2 * noise.Next()) *
                                  std::exp(-t / 0.006));
    }
    Normalise(s, 0.5f);
    return s;
}

// A local static is built on the first call, so the array is ready even if another static's
// initialiser asks for a sound.
std::array<AudioClipPtr, static_cast<size_t>(GameSound::Count)>& Clips() {
    static std::array<AudioClipPtr, static_cast<size_t>(GameSound::Count)> clips;
    return clips;
}

} // namespace

void SoundBank::Load() {
    auto& clips = Clips();
    // The Throw slot stands for the whole bank. A new GameSound needs its own line below, or Get
    // returns an empty pointer for it.
    if (clips[0]) return;
    clips[static_cast<size_t>(GameSound::Throw)] = std::make_shared<AudioClip>("throw", Throw());
    clips[static_cast<size_t>(GameSound::Impact)] = std::make_shared<AudioClip>("impact", Impact());
    clips[static_cast<size_t>(GameSound::Explosion)] = std::make_shared<AudioClip>("explosion", Explosion());
    clips[static_cast<size_t>(GameSound::Coin)] = std::make_shared<AudioClip>("coin", Coin());
    clips[static_cast<size_t>(GameSound::Click)] = std::make_shared<AudioClip>("click", Click());
}

const AudioClipPtr& SoundBank::Get(GameSound sound) {
    Load();
    // Get returns a reference, so the answer for a value outside the array, such as Count, must
    // outlive the call.
    static const AudioClipPtr none;
    size_t i = static_cast<size_t>(sound);
    return i < Clips().size() ? Clips()[i] : none;
}

AudioClipPtr SoundBank::Find(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return Get(static_cast<GameSound>(i));
    return nullptr;
}

std::vector<std::string_view> SoundBank::Names() {
    return {kNames.begin(), kNames.end()};
}

} // namespace Tallowmere::Engine
