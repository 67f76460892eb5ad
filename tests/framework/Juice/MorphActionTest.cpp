#include "framework/Core/Juice/MorphAction.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Core::MorphAction;

namespace Tallowmere::Testing {
namespace {

// Has no behaviour, because the tests look only at its enabled flag.
class Marker final : public Component {};

class MorphActionTest : public WorldFixture {
protected:
    ParticleSystem* Particles(const char* name, bool playing) {
        auto* system = Create(name)->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->looping = true;
        system->rateOverTime = 0;
        if (playing) {
            system->Play();
            system->Emit(3);
        }
        return system;
    }
    AudioSource* Sound(const char* name, bool playing) {
        auto* source = Create(name)->AddComponent<AudioSource>();
        source->clip = std::make_shared<AudioClip>("hum", std::vector<float>(4410, 0.25f));
        source->loop = true;
        if (playing) source->Play();
        return source;
    }
};

TEST_F(MorphActionTest, EveryGroupDoesItsActionOnTheElementsThatStillExist) {
    MorphAction action;
    GameObject* shown = Create("Shown", nullptr, false);
    GameObject* hidden = Create("Hidden");
    // Starts active and goes into both lists, so it would end inactive if enabling ran first.
    GameObject* flicker = Create("Both lists");
    GameObject* gone = Create("Gone");
    auto* enabled = Create("Enabled")->AddComponent<Marker>();
    enabled->SetEnabled(false);
    auto* disabled = Create("Disabled")->AddComponent<Marker>();
    ParticleSystem* play = Particles("Play", false);
    ParticleSystem* emit = Particles("Emit", false);
    ParticleSystem* stop = Particles("Stop", true);
    ParticleSystem* kill = Particles("Kill", true);
    AudioSource* music = Sound("Music", false);
    AudioSource* noise = Sound("Noise", true);

    action.ObjectsToEnable.ObjectsToMorph = {shown, flicker, gone};
    action.ObjectsToDisable.ObjectsToMorph = {hidden, flicker, gone};
    action.ComponentsToEnable.ObjectsToMorph = {enabled};
    action.ComponentsToDisable.ObjectsToMorph = {disabled};
    action.ParticlesToPlay.ObjectsToMorph = {play};
    action.ParticlesToEmit.ObjectsToMorph = {emit};
    action.ParticlesToStop.ObjectsToMorph = {stop};
    action.ParticlesToKill.ObjectsToMorph = {kill};
    action.SoundsToPlay.ObjectsToMorph = {music};
    action.SoundsToStop.ObjectsToMorph = {noise};
    // The frame must end before Morph runs, so that both object lists hold an element that no
    // longer exists.
    Object::Destroy(gone);
    Step();

    action.Morph();
    EXPECT_TRUE(shown->IsActiveSelf());
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_TRUE(flicker->IsActiveSelf()) << "switching off comes before switching on";
    EXPECT_TRUE(enabled->IsEnabled());
    EXPECT_FALSE(disabled->IsEnabled());
    EXPECT_TRUE(play->IsPlaying());
    // Nothing else emitted on this system, so the single particle comes from Morph.
    EXPECT_EQ(emit->ParticleCount(), 1);
    EXPECT_FALSE(stop->IsEmitting());
    EXPECT_EQ(stop->ParticleCount(), 3) << "stopped particles live on";
    EXPECT_FALSE(kill->IsEmitting());
    EXPECT_EQ(kill->ParticleCount(), 0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(noise->IsPlaying());
    EXPECT_EQ(action.ObjectsToEnable.ObjectsToMorph.size(), 3u) << "the lists stay as authored";

    // IsPlaying would be true after a restart as well, so only the number of starts tells the two
    // cases apart.
    const int plays = music->PlayCount();
    action.Morph();
    EXPECT_EQ(music->PlayCount(), plays) << "a playing sound is not started again";
}

TEST_F(MorphActionTest, DestroyingRemovesTheObjectsNowOrAfterTheirTimeOfRealTime) {
    MorphAction action;
    ParticleSystem* burst = Particles("Burst", false);
    action.ParticlesToPlay.Destroy = true; // DestroyTime 2 by default
    action.ParticlesToPlay.ObjectsToMorph = {burst};
    GameObject* now = Create("Now");
    action.ObjectsToDisable.Destroy = true;
    action.ObjectsToDisable.DestroyTime = -1;
    action.ObjectsToDisable.ObjectsToMorph = {now};

    action.Morph();
    EXPECT_TRUE(burst->IsPlaying());
    // The references are taken while the objects still exist; they turn false on destruction,
    // which a raw pointer cannot show.
    Ref<GameObject> nowRef = now;
    Ref<ParticleSystem> burstRef = burst;
    Step();
    EXPECT_FALSE(nowRef) << "a negative time removes the object at the end of the frame";
    // The two waits enclose the default of 2 seconds: still there after about 1.9, gone after
    // about 2.1.
    StepSeconds(1.9);
    EXPECT_TRUE(burstRef);
    StepSeconds(0.2);
    EXPECT_FALSE(burstRef);
}

TEST_F(MorphActionTest, DetachedElementsKeepTheirPoseAndReturnUnderTheirParentLater) {
    GameObject* parent = Create("Parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* debris = Create("Debris", parent->transform());
    // With the parent at x = 10 this gives a world x of 11, which the detached object has to keep.
    debris->transform()->SetLocalPosition(Vector3(1, 0, 0));
    GameObject* loose = Create("Loose");
    MorphAction action;
    action.ObjectsToEnable.DetachFromParent = true;
    action.ObjectsToEnable.ReturnToParent = true;
    action.ObjectsToEnable.ReturnTime = 1.0f;
    action.ObjectsToEnable.ObjectsToMorph = {debris, loose};

    action.Morph();
    EXPECT_EQ(debris->transform()->Parent(), nullptr);
    EXPECT_EQ(debris->transform()->Position(), Vector3(11, 0, 0));
    // The return has to bring back the local position from before the detach; one worked out from
    // here would be (40, 0, 0).
    debris->transform()->SetPosition(Vector3(50, 0, 0)); // it flies off meanwhile
    StepSeconds(1.1);
    EXPECT_EQ(debris->transform()->Parent(), parent->transform());
    EXPECT_EQ(debris->transform()->LocalPosition(), Vector3(1, 0, 0));
    Ref<GameObject> looseRef = loose;
    Step();
    EXPECT_TRUE(looseRef) << "an element without a parent has nothing to return to and stays";
}

} // namespace
} // namespace Tallowmere::Testing
