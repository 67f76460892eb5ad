#include "game/Game/Audio/GameSounds.h"

#include "engine/platform/SoundBank.h"
#include "engine/platform/SoundSynthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Tallowmere::Game {

using Engine::LowPassFilter;
using Engine::SoundSynthesis;
using Engine::WhiteNoise;

namespace {

constexpr int kRate = SoundSynthesis::kRate;
constexpr double kPi = SoundSynthesis::kPi;

std::vector<float> Throw() {
    // A whoosh: filtered noise whose brightness rises and falls with its loudness.
    auto s = SoundSynthesis::Silence(0.28);
    WhiteNoise noise(0x7417u);
    LowPassFilter lp;
    const double n = static_cast<double>(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        double x = static_cast<double>(i) / n;
        double shape = std::sin(kPi * x);
        s[i] = static_cast<float>(shape * shape) * lp.Run(noise.Next(), 300.0 + 2500.0 * shape);
    }
    SoundSynthesis::Normalise(s, 0.6f);
    return s;
}

std::vector<float> Impact() {
    // A thud: a falling low tone and a short noise crack.
    auto s = SoundSynthesis::Silence(0.18);
    WhiteNoise noise(0x1a9ac7u);
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double freq = 60.0 + 90.0 * std::exp(-t / 0.04);
        phase += 2.0 * kPi * freq / kRate;
        s[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.05) +
                                  0.5 * noise.Next() * std::exp(-t / 0.008));
    }
    SoundSynthesis::Normalise(s, 0.8f);
    return s;
}

std::vector<float> Explosion() {
    // A blast: noise that darkens as it decays, over a low rumble.
    auto s = SoundSynthesis::Silence(0.9);
    WhiteNoise noise(0xb0b0u);
    LowPassFilter lp;
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.005);
        double cutoff = 200.0 + 2200.0 * std::exp(-t / 0.15);
        phase += 2.0 * kPi * 48.0 / kRate;
        double body = lp.Run(noise.Next(), cutoff) * 3.0 * std::exp(-t / 0.25);
        double rumble = 0.6 * std::sin(phase) * std::exp(-t / 0.3);
        s[i] = static_cast<float>(attack * (body + rumble));
    }
    SoundSynthesis::Normalise(s, 0.9f);
    return s;
}

std::vector<float> Coin() {
    // Two bright notes, B5 then E6.
    auto s = SoundSynthesis::Silence(0.3);
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        bool second = t >= 0.07;
        double freq = second ? 1318.5 : 987.8;
        double local = second ? t - 0.07 : t;
        phase += 2.0 * kPi * freq / kRate;
        double tone = std::sin(phase) + 0.3 * std::sin(3.0 * phase);
        double env = std::min(1.0, local / 0.002) * std::exp(-local / (second ? 0.09 : 0.05));
        s[i] = static_cast<float>(tone * env);
    }
    SoundSynthesis::Normalise(s, 0.5f);
    return s;
}

std::vector<float> Click() {
    // A short tick for buttons.
    auto s = SoundSynthesis::Silence(0.03);
    WhiteNoise noise(0xc11cu);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        s[i] = static_cast<float>((std::sin(2.0 * kPi * 1800.0 * t) + 0.2 * noise.Next()) *
                                  std::exp(-t / 0.006));
    }
    SoundSynthesis::Normalise(s, 0.5f);
    return s;
}

std::vector<float> Hurt() {
    // A blow and a fall: a noise thump, then a tone sliding down a fifth and fading.
    auto s = SoundSynthesis::Silence(0.7);
    WhiteNoise noise(0x4b17u);
    LowPassFilter lp;
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double thump = lp.Run(noise.Next(), 500.0) * 2.5 * std::exp(-t / 0.05);
        double freq = 330.0 * std::pow(2.0, -t / 0.6 * 0.58);
        phase += 2.0 * kPi * freq / kRate;
        double tone = (std::sin(phase) + 0.35 * std::sin(2.0 * phase)) * std::min(1.0, t / 0.02) *
                      std::exp(-t / 0.35);
        s[i] = static_cast<float>(thump + 0.7 * tone);
    }
    SoundSynthesis::Normalise(s, 0.8f);
    return s;
}

std::vector<float> Win() {
    // A rising major arpeggio, C6 E6 G6 C7, each note ringing into the next.
    auto s = SoundSynthesis::Silence(0.8);
    constexpr std::array<double, 4> kNotes = {1046.5, 1318.5, 1568.0, 2093.0};
    constexpr double kStep = 0.09;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double sum = 0.0;
        for (size_t n = 0; n < kNotes.size(); ++n) {
            double local = t - kStep * static_cast<double>(n);
            if (local < 0.0) continue;
            double env = std::min(1.0, local / 0.004) * std::exp(-local / (n + 1 == kNotes.size() ? 0.3 : 0.15));
            double phase = 2.0 * kPi * kNotes[n] * local;
            sum += (std::sin(phase) + 0.25 * std::sin(2.0 * phase)) * env;
        }
        s[i] = static_cast<float>(sum);
    }
    SoundSynthesis::Normalise(s, 0.5f);
    return s;
}

struct Recipe {
    std::string_view name;
    Engine::SoundBank::Maker make;
};

// In GameSound's order.
constexpr std::array<Recipe, static_cast<size_t>(GameSound::Count)> kRecipes = {{
    {"throw", &Throw},
    {"impact", &Impact},
    {"explosion", &Explosion},
    {"coin", &Coin},
    {"click", &Click},
    {"hurt", &Hurt},
    {"win", &Win},
}};

} // namespace

void GameSounds::Register() {
    for (const Recipe& recipe : kRecipes)
        Engine::SoundBank::Register(recipe.name, recipe.make);
}

Engine::AudioClipPtr GameSounds::Get(GameSound sound) {
    const size_t i = static_cast<size_t>(sound);
    if (i >= kRecipes.size()) return nullptr;
    Register();
    return Engine::SoundBank::Find(kRecipes[i].name);
}

std::string_view GameSounds::Name(GameSound sound) {
    const size_t i = static_cast<size_t>(sound);
    return i < kRecipes.size() ? kRecipes[i].name : std::string_view();
}

} // namespace Tallowmere::Game
