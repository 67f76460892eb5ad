#pragma once
// The game's sounds, synthesised in memory so that no sound file is needed: throw, impact, explosion, coin,
// click, hurt (a level lost) and win (a level won). Register puts them in the engine's SoundBank under those names, which content uses (an
// AudioSource's "clip": "coin", an authored "PlayOneShot" with "click"); the program does it at start-up
// with the types content names (apps/game/AllTypes.cpp). The same clips every run: the recipes take their
// noise from generators of their own and leave the game's random generator alone. Stateless.

#include "engine/platform/AudioClip.h"

#include <cstdint>
#include <string_view>

namespace Tallowmere::Game {

enum class GameSound : uint8_t { Throw, Impact, Explosion, Coin, Click, Hurt, Win, Count };

class GameSounds {
public:
    // Registers the sounds (once; calling it again does nothing).
    static void Register();
    // The clip of a sound (registering the sounds first when that has not happened).
    static Engine::AudioClipPtr Get(GameSound sound);
    // Its name in the SoundBank and in content ("throw", "impact", "explosion", "coin", "click", "hurt",
    // "win").
    static std::string_view Name(GameSound sound);
};

} // namespace Tallowmere::Game
