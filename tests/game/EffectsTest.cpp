// The gameplay effects and spawners: explosion, rubble, instantiater, periodic spawner, animation
// player, colour fade and juice controller.

#include "FeedbackFixture.h"

#include "game/Game/Effects/AnimationPlayer.h"
#include "game/Game/Effects/DestroyRubbleTimed.h"
#include "game/Game/Effects/Explosion.h"
#include "game/Game/Effects/Instantiater.h"
#include "game/Game/Effects/JuiceController.h"
#include "game/Game/Effects/MaterialColorChange.h"
#include "game/Game/Effects/SpawnerLevelBehaviour.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using Tallowmere::Core::LevelBehaviour;

namespace Tallowmere::Testing {
namespace {

using EffectsTest = FeedbackFixture;

// Compares the channels one at a time, so that a failure names the channel that is off. The
// default tolerance absorbs rounding from interpolation.
void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(EffectsTest, AnExplosionGrowsToThreeInAQuarterSecondAndGoesInTheFirstFrameAfter) {
    auto* explosion = Create("Explosion", level->transform())->AddComponent<Explosion>();
    Ref<Explosion> alive = explosion;
    // The frame in which the explosion's own clock first passes 0.25 s.
    const float dt = static_cast<float>(kFrame);
    int lastFrame = 0;
    for (float t = 0.0f; t <= 0.25f; t += dt)
        ++lastFrame;

    for (int frame = 1; frame < lastFrame; ++frame) {
        Step();
        ASSERT_TRUE(alive) << "frame " << frame;
        // Growth is linear over fifteen frames: frame 5 gives 1.0 and frame 10 gives 2.0.
        EXPECT_NEAR(explosion->transform()->LocalScale().x, 3.0f * frame / 15.0f, 1e-3f);
        EXPECT_EQ(explosion->transform()->LocalScale().x, explosion->transform()->LocalScale().z);
    }
    // If the removal falls in frame 15, the last size seen is that of frame 14, 2.8. That is 0.2
    // short of 3, hence the tolerance of 0.21.
    EXPECT_NEAR(explosion->transform()->LocalScale().x, 3.0f, 0.21f) << "a frame short of its full size";
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 1) << "one soft tap, in its first frame";
    Step();
    EXPECT_FALSE(alive) << "removed in the first frame past 0.25 s";
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 1);
}

TEST_F(EffectsTest, AnExplosionCaughtByTheFrozenEndScreenTapsOnceWhileItWaits) {
    Create("Explosion", level->transform())->AddComponent<Explosion>();
    Step();
    // Created just before the freeze, so its first frame already runs on a stopped clock. A tap
    // tied to "the clock is still at its start" would repeat in all 300 frames.
    Create("Second", level->transform())->AddComponent<Explosion>();
    Time::SetTimeScale(0.0f); // the level is finished: its clock stands still
    Step(300);
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 2) << "one tap for each explosion, none a frame";
    Time::SetTimeScale(1.0f);
    // Long enough for both explosions to finish once time moves again; neither may tap a second
    // time on the way out.
    StepSeconds(0.5);
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 2);
}

TEST_F(EffectsTest, RubbleDropsItsCollidersAtThreeSecondsAndGoesAtFive) {
    GameObject* rubble = Create("Rubble");
    // One collider on a child and one on the rubble itself: the timer has to switch off both.
    auto* piece = Create("Piece", rubble->transform())->AddComponent<BoxCollider>();
    auto* own = rubble->AddComponent<BoxCollider>();
    rubble->AddComponent<DestroyRubbleTimed>();
    Ref<GameObject> alive = rubble;
    // The checks fall at 2.9 and 3.1 seconds for the colliders and at 4.9 and 5.1 for the object,
    // just before and just after each limit.
    StepSeconds(2.9);
    EXPECT_TRUE(piece->IsEnabled());
    EXPECT_TRUE(own->IsEnabled());
    StepSeconds(0.2);
    EXPECT_FALSE(piece->IsEnabled());
    EXPECT_FALSE(own->IsEnabled());
    StepSeconds(1.8);
    EXPECT_TRUE(alive);
    StepSeconds(0.2);
    EXPECT_FALSE(alive);
}

TEST_F(EffectsTest, AnInstantiaterSpawnsAtItsPositionUnderItsParentOrTheLevel) {
    GameObject* crate = Create("Crate", templates->transform());
    GameObject* shelf = Create("Shelf");
    // Raised by 5, so that a copy placed relative to its parent would miss the expected world
    // position (3, 1, 2).
    shelf->transform()->SetPosition(Vector3(0, 5, 0));
    struct Case {
        const char* name;
        bool withTemplate;
        GameObject* parent;
        Transform* expectedParent;
    } cases[] = {
        {"without a template", false, nullptr, nullptr},
        {"under the given parent", true, shelf, shelf->transform()},
        {"under the level", true, nullptr, level->transform()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* spawner = Create("Spawner");
        spawner->transform()->SetPosition(Vector3(3, 1, 2));
        auto* instantiater = spawner->AddComponent<Instantiater>();
        if (c.withTemplate) instantiater->_template.SetSceneObject(crate);
        if (c.parent) instantiater->_parentTransform = c.parent->transform();
        // Counts the children of both possible parents, so the case without a template proves that
        // nothing was spawned under either of them.
        const int before = level->transform()->ChildCount() + shelf->transform()->ChildCount();
        instantiater->Instantiate();
        const int after = level->transform()->ChildCount() + shelf->transform()->ChildCount();
        if (!c.expectedParent) {
            EXPECT_EQ(after, before);
            continue;
        }
        ASSERT_EQ(after, before + 1);
        // A new child is appended last, so this is the copy just made and not one from an earlier
        // case.
        Transform* copy = c.expectedParent->GetChild(c.expectedParent->ChildCount() - 1);
        EXPECT_EQ(copy->gameObject()->Name(), "Crate");
        EXPECT_EQ(copy->Position(), Vector3(3, 1, 2));
    }

    // Destroying itself afterwards, after its time of game time.
    GameObject* once = Create("Once");
    auto* instantiater = once->AddComponent<Instantiater>();
    instantiater->_template.SetSceneObject(crate);
    instantiater->_destroyAfterwards = true;
    instantiater->_destroyAfterSeconds = 0.5f;
    Ref<GameObject> alive = once;
    // The spawner removes itself here, not the copy. At 0.4 seconds it is still there, at 0.6 it
    // is gone.
    instantiater->Instantiate();
    StepSeconds(0.4);
    EXPECT_TRUE(alive);
    StepSeconds(0.2);
    EXPECT_FALSE(alive);
}

TEST_F(EffectsTest, TheSpawnerSpawnsEveryPeriodFromTheLevelStartAndALongFrameSpawnsOnce) {
    GameObject* ghost = Create("Ghost", templates->transform());
    GameObject* spawnerObject = Create("Spawner");
    spawnerObject->transform()->SetPosition(Vector3(0, 0, 9));
    auto* spawner = spawnerObject->AddComponent<SpawnerLevelBehaviour>();
    spawner->_spawnTemplate.SetSceneObject(ghost);
    auto spawned = [&] { return level->transform()->ChildCount(); };

    // Two full periods pass unused. Time before the level start must not be saved up either, or
    // the first spawn would come early.
    StepSeconds(2.0);
    EXPECT_EQ(spawned(), 0) << "nothing before the level starts";
    LevelBehaviour::TriggerLevelStarted();
    // Each period ends in the first frame past it, and the count then starts again from 0.
    StepSeconds(0.99);
    EXPECT_EQ(spawned(), 0);
    StepSeconds(0.11);
    EXPECT_EQ(spawned(), 1) << "at about 1 s";
    EXPECT_EQ(level->transform()->GetChild(0)->Position(), Vector3(0, 0, 9));
    // Because the count restarts from 0 in the first frame past a period, the overshoot is lost
    // and spawns slip by up to a frame each time. The checks at 1.1, 2.1 and 3.1 seconds leave
    // room for that drift.
    StepSeconds(1.0);
    EXPECT_EQ(spawned(), 2) << "at about 2 s";
    StepSeconds(1.0);
    EXPECT_EQ(spawned(), 3) << "at about 3 s";

    // A frame longer than the period spawns once and the count starts again from 0.
    spawner->_spawnFrequency = 0.2f;
    spawner->_timer = 0.0f;
    host->SetFixedDelta(0.3);
    Step();
    EXPECT_EQ(spawned(), 4);
    // The extra 0.1 of the 0.3 second frame is dropped. Carrying it over would bring the next
    // spawn forward.
    EXPECT_EQ(spawner->_timer, 0.0f);
}

TEST_F(EffectsTest, TheAnimationPlayerPlaysItsStateAndOnlyOnceWhenAskedTo) {
    auto controller = AnimatorControllerBuilder("Door").State("Closed").State("Open").Build();
    auto* animator = Create("Door")->AddComponent<Animator>();
    animator->SetController(controller);
    for (bool oneTime : {false, true}) {
        SCOPED_TRACE(oneTime ? "once" : "every time");
        // A new player for each pass, because the "already played" flag lives in the player. The
        // animator is shared and is put back to "Closed" before each call.
        auto* player = Create("Player")->AddComponent<AnimationPlayer>();
        player->_animator = animator;
        player->_stateName = "Open";
        player->_playOneTime = oneTime;
        animator->Play("Closed");
        player->Play();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
        animator->Play("Closed");
        player->Play();
        // The second call reopens the door only in the repeating mode; in the once mode it leaves
        // the animator in "Closed".
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().IsName("Open"), !oneTime);
        // The flag is set only when the player is limited to one play, so the repeating mode
        // leaves it false.
        EXPECT_EQ(player->_isPlayed, oneTime);
    }
}

TEST_F(EffectsTest, AColourChangeIgnoresASecondCallAndStartsAgainFromTheMaterialColour) {
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 1);
    auto material = Material::Create(MaterialKind::Lit, red);
    GameObject* enemy = Create("Enemy");
    auto* body = enemy->AddComponent<MeshRenderer>();
    body->SetSharedMaterial(material.get());
    auto* change = enemy->AddComponent<MaterialColorChange>();
    change->enemyMeshRenderer = body;
    change->changeTime = 0.5f;
    change->endColor = blue;
    Step();

    change->ChangeColor();
    StepSeconds(0.25);
    const Color halfway = body->ResolvedColor();
    // Half of the 0.5 seconds has passed, so red has gone from 1 to about 0.5.
    EXPECT_NEAR(halfway.r, 0.5f, 0.05f);
    change->ChangeColor(); // ignored: the running change goes on
    Step();
    // A restart would have thrown red back to nearly 1. A value below the halfway one shows that
    // the first change kept running.
    EXPECT_LT(body->ResolvedColor().r, halfway.r);
    StepSeconds(0.4);
    ExpectColorNear(body->ResolvedColor(), blue);
    EXPECT_FALSE(change->changeRoutine.IsRunning());
    ExpectColorNear(material->MainColor(), red); // the shared material is never changed
    // The colour is written to the renderer's property block under both names, so it reaches a
    // shader that reads either one.
    ExpectColorNear(body->PropertyBlock().GetColor("_BaseColor"), blue);
    ExpectColorNear(body->PropertyBlock().GetColor("_Color"), blue);

    // The block still holds blue. Starting from the colour on display would give red 0 here,
    // whereas starting from the material gives about 0.97 after one frame.
    change->ChangeColor();
    Step();
    const Color restarted = body->ResolvedColor();
    EXPECT_GT(restarted.r, 0.9f) << "a new change starts from the material's colour, not from the end colour";
    ExpectColorNear(change->startColor, red);
}

TEST_F(EffectsTest, AnEffectWithoutWhatItChangesReportsThatOnceAndDoesNothing) {
    auto* player = Create("Door")->AddComponent<AnimationPlayer>();
    player->_stateName = "Open";
    auto* change = Create("Enemy")->AddComponent<MaterialColorChange>();
    change->changeTime = 0.2f;
    Step();
    for (int call = 0; call < 3; ++call) {
        EXPECT_NO_THROW(player->Play()) << "the event that called it goes on";
        change->ChangeColor();
        StepSeconds(0.3);
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2) << "one report each";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no _animator"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no enemyMeshRenderer"));
    EXPECT_FALSE(change->changeRoutine.IsRunning());
}

TEST_F(EffectsTest, TheJuiceControllerPlaysWhenEnabledAndPutsItsTargetBackWhenDisabled) {
    GameObject* hint = Create("Hint");
    hint->transform()->SetPosition(Vector3(2, 3, 0));
    // Inactive while it is set up, because enabling the controller is what plays the juice and
    // records the target's position and scale.
    GameObject* owner = Create("Controller", nullptr, false);
    auto* controller = owner->AddComponent<JuiceController>();
    controller->onEnableJuice = Punch(hint->transform(), 2.0f);
    controller->onEnableJuice.Duration = 1.0f;

    owner->SetActive(true);
    EXPECT_TRUE(controller->onEnableJuice.IsRunning);
    EXPECT_EQ(controller->startPos, Vector3(2, 3, 0));
    EXPECT_EQ(controller->startScale, Vector3(1.0f));
    StepSeconds(0.3);
    // Moved by hand in the middle of the juice. Disabling must bring back the recorded position
    // (2, 3, 0), not just undo the scale.
    hint->transform()->SetPosition(Vector3(9, 9, 9));
    EXPECT_GT(hint->transform()->LocalScale().x, 1.2f);

    owner->SetActive(false);
    EXPECT_FALSE(controller->onEnableJuice.IsRunning);
    EXPECT_EQ(hint->transform()->Position(), Vector3(2, 3, 0));
    EXPECT_EQ(hint->transform()->LocalScale(), Vector3(1.0f));
    // A juice that was still running in the background would change the scale again during this
    // half second.
    StepSeconds(0.5);
    EXPECT_EQ(hint->transform()->LocalScale(), Vector3(1.0f));

    owner->SetActive(true);
    EXPECT_TRUE(controller->onEnableJuice.IsRunning);
    // Destroy takes effect during the next step. The target is a separate object and survives its
    // controller, so it must be left at its original scale.
    Object::Destroy(owner);
    Step();
    EXPECT_EQ(juiceManager->RunningCount(), 0u) << "the juice ends with its controller";
    EXPECT_EQ(hint->transform()->LocalScale(), Vector3(1.0f));
}

} // namespace
} // namespace Tallowmere::Testing
