#pragma once
// The game's sounds, synthesised in memory at start so that no sound file is needed: throw, impact,
// explosion, coin and click. The same clips every run (the synthesis has its own noise generator and
// leaves the game's random generator alone). Process-wide and static.

#include "engine/platform/AudioClip.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

enum class GameSound : uint8_t { Throw, Impact, Explosion, Coin, Click, Count };

class SoundBank {
public:
    // Synthesises every clip (once); the first Get does it too.
    static void Load();
    static const AudioClipPtr& Get(GameSound sound);
    // By name ("throw", "impact", "explosion", "coin", "click"); nullptr when unknown.
    static AudioClipPtr Find(std::string_view name);
    static std::vector<std::string_view> Names();
};

} // namespace Tallowmere::Engine
