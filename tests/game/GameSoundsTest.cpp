// The game's sounds: registered with the engine's SoundBank under the names content uses, made the
// same every time, and without drawing from the game's random generator.

#include "game/Game/Audio/GameSounds.h"

#include "engine/core/Random.h"
#include "engine/platform/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;

namespace {

TEST(GameSoundsTest, TheGamesSoundsAreSynthesisedTheSameEveryTime) {
    GameSounds::Register();
    GameSounds::Register(); // at start-up more than once: nothing new
    const std::vector<std::string_view> names = {"throw", "impact", "explosion", "coin", "click", "hurt", "win"};
    EXPECT_EQ(SoundBank::Names(), names);
    for (size_t i = 0; i < names.size(); ++i) {
        const auto sound = static_cast<GameSound>(i);
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(GameSounds::Name(sound), names[i]);
        AudioClipPtr clip = SoundBank::Find(names[i]);
        ASSERT_TRUE(clip);
        EXPECT_EQ(GameSounds::Get(sound), clip);
        EXPECT_EQ(clip->Name(), names[i]);
        EXPECT_GT(clip->Length(), 0.01f);
        EXPECT_LT(clip->Length(), 1.5f);
        float peak = 0.0f;
        for (float s : clip->Samples())
            peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
    }
    EXPECT_EQ(GameSounds::Get(GameSound::Count), nullptr);
    EXPECT_EQ(SoundBank::Find("trumpet"), nullptr);
}

TEST(GameSoundsTest, SynthesisLeavesTheGamesGeneratorAlone) {
    GameSounds::Register();
    Random::InitState(77);
    uint32_t expected = Random::NextUInt();
    Random::InitState(77);
    SoundBank::Load();
    EXPECT_EQ(Random::NextUInt(), expected);
}

} // namespace
