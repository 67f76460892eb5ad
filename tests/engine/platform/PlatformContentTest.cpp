// Sound authored as content: an audio source names one of the SoundBank's clips (here the test's own),
// plays on enable when asked, and authored calls play clips by name.

#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/PlatformRegistration.h"
#include "engine/platform/SoundBank.h"
#include "tests/engine/platform/TestSounds.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

class PlatformContentTest : public WorldFixture {
protected:
    PlatformContentTest() {
        AudioSystem::SetOutput(nullptr);
        RegisterPlatformTypes(TypeRegistry::Global());
        RegisterTestSounds();
        files = std::make_shared<MemoryContentFiles>();
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));
    }
    ~PlatformContentTest() override { ContentLibrary::SetMain(nullptr); }

    std::shared_ptr<MemoryContentFiles> files;
};

TEST_F(PlatformContentTest, AnAuthoredSourcePlaysItsNamedClip) {
    files->Add("coin.json", R"({"template": {"name": "Coin", "components": [
        {"$type": "AudioSource", "clip": "Tone", "volume": 0.5, "playOnAwake": true, "loop": false}]}})");
    auto* a = InstantiateTemplate("coin.json")->GetComponent<AudioSource>();
    auto* b = InstantiateTemplate("coin.json")->GetComponent<AudioSource>();
    EXPECT_EQ(a->clip, SoundBank::Find("tone"));
    EXPECT_EQ(b->clip, a->clip) << "one synthesised clip, shared";
    EXPECT_FLOAT_EQ(a->volume, 0.5f);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->PlayCount(), 1);
    EXPECT_TRUE(CallMethod(a, "PlayOneShot", std::string("tick")));
    EXPECT_EQ(a->PlayCount(), 2);
    EXPECT_TRUE(CallMethod(a, "Stop"));
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(PlatformContentTest, AnUnknownClipNameIsAProblemListingTheSounds) {
    files->Add("bad.json",
               R"({"template": {"name": "Bad", "components": [{"$type": "AudioSource", "clip": "Boing"}]}})");
    try {
        InstantiateTemplate("bad.json");
        ADD_FAILURE() << "the load did not fail";
    } catch (const ContentError& e) {
        std::string what = e.what();
        EXPECT_NE(
            what.find("bad.json:/template/components/0/clip: expected the name of a sound (tone or tick), or "
                      "null, found the string \"Boing\""),
            std::string::npos)
            << what;
    }
}

TEST_F(PlatformContentTest, TheRegistrationIsComplete) {
    // A registry of its own, not the global one, so that types registered by other code cannot
    // hide a gap.
    TypeRegistry types;
    RegisterPlatformTypes(types);
    EXPECT_TRUE(types.CheckComplete().empty());
}

} // namespace
} // namespace Tallowmere::Testing
