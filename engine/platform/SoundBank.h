#pragma once
// The named sounds of the program: a game registers each clip under a name at start-up, with the function
// that makes its samples, and content names them ("clip": "coin" on an AudioSource, "PlayOneShot" with
// "click"). A clip is made on first use, or for all at once by Load, which the app shell calls before the
// first frame so that no sound is synthesised mid-game. Process-wide and static.
//
//   std::vector<float> Chime();                      // the game's recipe (engine/platform/SoundSynthesis.h)
//   SoundBank::Register("chime", &Chime);            // at start-up, before content is loaded
//   source->clip = SoundBank::Find("chime");

#include "engine/platform/AudioClip.h"

#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class SoundBank {
public:
    using Maker = std::vector<float> (*)();

    // Adds `name` (at the default sample rate). The same name with the same maker again does nothing;
    // with another maker, or an empty name or no maker, it throws std::logic_error.
    static void Register(std::string_view name, Maker make);
    // Makes every registered clip that is not made yet.
    static void Load();
    // The clip of that exact name, made now if it was not yet; nullptr when no clip has that name.
    static AudioClipPtr Find(std::string_view name);
    // Every name in registration order.
    static std::vector<std::string_view> Names();
};

} // namespace Tallowmere::Engine
