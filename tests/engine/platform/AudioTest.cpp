#include "engine/platform/AudioOutput.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/SoundBank.h"
#include "engine/platform/SoundSynthesis.h"
#include "tests/engine/platform/TestSounds.h"
#include "tests/support/WorldFixture.h"

#include <cmath>
#include <stdexcept>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::WorldFixture;

namespace {

class CaptureOutput final : public AudioOutput {
public:
    int SampleRate() const override { return 44100; }
    void Submit(const float* s, size_t count) override { samples.insert(samples.end(), s, s + count); }
    std::vector<float> samples;
};

class AudioTest : public WorldFixture {
protected:
    AudioTest() {
        AudioSystem::SetOutput(nullptr);
        Tallowmere::Testing::RegisterTestSounds();
    }
    ~AudioTest() override {
        AudioSystem::SetOutput(nullptr);
        AudioSystem::SetMuted(false);
    }
    AudioSource* Source(const char* sound = "tone") {
        auto* source = Create("Speaker")->AddComponent<AudioSource>();
        source->clip = SoundBank::Find(sound);
        return source;
    }
};

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInUnscaledTime) {
    AudioSource* source = Source("tone");
    const float length = source->clip->Length();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 1);
    Time::SetTimeScale(0.0f); // frozen game time does not hold sounds
    Step(3);
    EXPECT_NEAR(source->Time(), 3 * kFrame, 1e-3);
    StepSeconds(length - 3 * kFrame - 0.02);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.05);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioTest, StopDisableAndDestroyEndTheSound) {
    AudioSource* a = Source();
    a->loop = true;
    a->Play();
    StepSeconds(2.0);
    EXPECT_TRUE(a->IsPlaying()) << "a looping clip goes on";
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());

    a->Play();
    a->PlayOneShot(SoundBank::Find("tick"));
    EXPECT_EQ(AudioSystem::Of(*world).VoiceCount(), 2u);
    a->SetEnabled(false);
    EXPECT_FALSE(a->IsPlaying());
    a->Play();
    EXPECT_FALSE(a->IsPlaying()) << "a disabled source does not play";

    AudioSource* b = Source();
    b->PlayOneShot(SoundBank::Find("tick"));
    Object::Destroy(b->gameObject());
    Step();
    EXPECT_EQ(AudioSystem::Of(*world).VoiceCount(), 0u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    GameObject* object = Create("Speaker", nullptr, false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = SoundBank::Find("tick");
    source->playOnAwake = true;
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheMixReachesTheOutputAtItsRate) {
    CaptureOutput output;
    AudioSystem::SetOutput(&output);
    AudioSource* source = Source("tick");
    source->Play();
    Step(6); // 0.1 s
    EXPECT_NEAR(static_cast<double>(output.samples.size()), 0.1 * 44100, 2.0);
    float peak = 0.0f;
    for (float s : output.samples) {
        ASSERT_LE(std::fabs(s), 1.0f);
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.1f);
    // The tick is 30 ms long: the rest is silence.
    EXPECT_EQ(output.samples.back(), 0.0f);

    output.samples.clear();
    AudioSystem::SetMuted(true);
    source->Play();
    Step();
    EXPECT_TRUE(source->IsPlaying()) << "muted sound still plays";
    for (float s : output.samples)
        ASSERT_EQ(s, 0.0f);
}

std::vector<float> OtherTone() {
    return std::vector<float>(100, 0.25f);
}

TEST(SoundBankTest, NamedClipsAreMadeOnceAndSharedInTheOrderRegistered) {
    Tallowmere::Testing::RegisterTestSounds();
    Tallowmere::Testing::RegisterTestSounds(); // the same names with the same makers: nothing new
    ASSERT_EQ(SoundBank::Names(), (std::vector<std::string_view>{"tone", "tick"}));
    AudioClipPtr tone = SoundBank::Find("tone");
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->Name(), "tone");
    EXPECT_NEAR(tone->Length(), 0.3f, 1e-4f);
    EXPECT_EQ(tone->SampleRate(), SoundSynthesis::kRate);
    EXPECT_EQ(SoundBank::Find("tone"), tone) << "one clip, shared by every user";
    EXPECT_EQ(SoundBank::Find("Tone"), nullptr) << "names are exact (content matches them in any case)";
    EXPECT_EQ(SoundBank::Find("trumpet"), nullptr);

    EXPECT_THROW(SoundBank::Register("tone", &OtherTone), std::logic_error);
    EXPECT_THROW(SoundBank::Register("", &OtherTone), std::logic_error);
    EXPECT_THROW(SoundBank::Register("hum", nullptr), std::logic_error);
    EXPECT_EQ(SoundBank::Names().size(), 2u);
    EXPECT_EQ(SoundBank::Find("tone"), tone);
}

TEST(SoundBankTest, SynthesisLeavesTheGamesGeneratorAlone) {
    Tallowmere::Testing::RegisterTestSounds();
    Random::InitState(77);
    uint32_t expected = Random::NextUInt();
    Random::InitState(77);
    SoundBank::Load();
    EXPECT_EQ(Random::NextUInt(), expected);
    // Noise of a seed is the same every time.
    WhiteNoise a(0xc11cu), b(0xc11cu);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Next(), b.Next());
}

} // namespace
