/*
 * Checks how sources start, advance and end as the world is stepped, what samples the mix hands to
 * an output, and that loading the built-in sounds leaves the game's random numbers alone. The
 * output and the mute switch are static state of the audio system, so the fixture resets them
 * around its tests. To read the mix, a test installs an output that stores what it is given and
 * then steps the world.
 */
#include "engine/platform/AudioOutput.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/SoundBank.h"
#include "tests/support/WorldFixture.h"

#include <cmath>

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
    AudioTest() { AudioSystem::SetOutput(nullptr); }
    ~AudioTest() override {
        // A capturing output is a local of the test body and is gone by now, so its pointer must
        // not be left for the next test.
        AudioSystem::SetOutput(nullptr);
        AudioSystem::SetMuted(false);
    }
    AudioSource* Source(GameSound sound = GameSound::Coin) {
        auto* source = Create("Speaker")->AddComponent<AudioSource>();
        source->clip = SoundBank::Get(sound);
        return source;
    }
};

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInUnscaledTime) {
    AudioSource* source = Source(GameSound::Coin);
    const float length = source->clip->Length();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 1);
    Time::SetTimeScale(0.0f); // frozen game time does not hold sounds
    Step(3);
    EXPECT_NEAR(source->Time(), 3 * kFrame, 1e-3);
    // This stops 0.02 s before the end of the clip, and the next 0.05 s carry it 0.03 s past.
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
    // The sound bank test holds clips below 1.5 s, so two seconds outlast the clip and only
    // looping keeps it going.
    StepSeconds(2.0);
    EXPECT_TRUE(a->IsPlaying()) << "a looping clip goes on";
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());

    a->Play();
    a->PlayOneShot(SoundBank::Get(GameSound::Explosion));
    // The looping clip and the one-shot each take a voice.
    EXPECT_EQ(AudioSystem::Of(*world).VoiceCount(), 2u);
    a->SetEnabled(false);
    EXPECT_FALSE(a->IsPlaying());
    a->Play();
    EXPECT_FALSE(a->IsPlaying()) << "a disabled source does not play";

    AudioSource* b = Source();
    b->PlayOneShot(SoundBank::Get(GameSound::Impact));
    Object::Destroy(b->gameObject());
    Step();
    // The count covers both sources: the two voices of the disabled one and the one-shot of the
    // destroyed object.
    EXPECT_EQ(AudioSystem::Of(*world).VoiceCount(), 0u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    // The object is created inactive so that the clip and the flag are in place before activation
    // starts the sound.
    GameObject* object = Create("Speaker", nullptr, false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(GameSound::Click);
    source->playOnAwake = true;
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheMixReachesTheOutputAtItsRate) {
    CaptureOutput output;
    AudioSystem::SetOutput(&output);
    AudioSource* source = Source(GameSound::Click);
    source->Play();
    Step(6); // 0.1 s
    // Six frames of 1/60 s at 44100 samples a second make 4410 samples. The tolerance of 2 leaves
    // room for rounding.
    EXPECT_NEAR(static_cast<double>(output.samples.size()), 0.1 * 44100, 2.0);
    float peak = 0.0f;
    for (float s : output.samples) {
        ASSERT_LE(std::fabs(s), 1.0f);
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.1f);
    // The click is 30 ms long: the rest is silence.
    EXPECT_EQ(output.samples.back(), 0.0f);

    // The audible click is still stored and would fail the check for silence.
    output.samples.clear();
    AudioSystem::SetMuted(true);
    source->Play();
    Step();
    EXPECT_TRUE(source->IsPlaying()) << "muted sound still plays";
    for (float s : output.samples)
        ASSERT_EQ(s, 0.0f);
}

TEST(SoundBankTest, TheGamesSoundsAreSynthesisedTheSameEveryTime) {
    for (std::string_view name : SoundBank::Names()) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = SoundBank::Find(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.01f);
        EXPECT_LT(clip->Length(), 1.5f);
        float peak = 0.0f;
        for (float s : clip->Samples())
            peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
    }
    EXPECT_EQ(SoundBank::Names().size(), 5u);
    EXPECT_EQ(SoundBank::Find("trumpet"), nullptr);
    // The synthesis must not draw from the game's generator.
    Random::InitState(77);
    uint32_t expected = Random::NextUInt();
    Random::InitState(77);
    SoundBank::Load();
    // Seed 77 must give the same first number again. Had loading drawn even one, this would be the
    // second number of the sequence.
    EXPECT_EQ(Random::NextUInt(), expected);
}

} // namespace
