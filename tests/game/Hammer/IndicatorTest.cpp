// The target indicator and its pulse, the model selector and the impact particles, in the arena of
// HammerFixture.

#include "tests/game/Hammer/HammerFixture.h"

#include "game/Game/Economy/UpgradeManager.h"
#include "game/Game/Hammer/ScaleChangeLooped.h"

#include "framework/ModifierSystem/Modifier.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

using namespace Tallowmere;
using namespace Tallowmere::Engine;
using Tallowmere::Core::LevelBehaviour;

namespace {

class IndicatorTest : public Tallowmere::Testing::HammerFixture {
protected:
    // The indicator on an overlay canvas (1080 x 1920 reference units, half a pixel each on the default
    // 540 x 960 screen): a marker that is no ray target, anchored at the bottom left, `offset` 200 units
    // (100 pixels) up, pulsing at (540, 400) units, the pixel (270, 200), on the start screen.
    Game::TargetIndicatorController* MakeIndicator() {
        Canvas* canvas = UIFactory::CreateCanvas("Overlay", 2);
        UIImage* image = UIFactory::CreateImage("Marker", canvas->transform());
        image->raycastTarget = false;
        marker = image->GetRectTransform();
        marker->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        pulse = image->gameObject()->AddComponent<Game::ScaleChangeLooped>();
        pulse->bumpCurve = Curve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
        pulse->bumpOnStart = true;
        pulse->SetEnabled(false);
        image->gameObject()->SetActive(false);
        auto* indicator = canvas->gameObject()->AddComponent<Game::TargetIndicatorController>();
        indicator->offset = Vector2(0.0f, 200.0f);
        indicator->overridePosition = Vector2(540.0f, 400.0f);
        indicator->TargetIndicator = marker;
        indicator->scaleChangeLooped = pulse;
        return indicator;
    }
    Vector2 MarkerAt() const {
        const Vector3 p = marker->transform()->Position();
        return Vector2(p.x, p.y);
    }
    bool MarkerShown() const { return marker->gameObject()->IsActiveSelf(); }

    RectTransform* marker = nullptr;
    Game::ScaleChangeLooped* pulse = nullptr;
};

TEST_F(IndicatorTest, TheIndicatorFollowsTheOffsetTouchPointThatThePlayerAimsAt) {
    Game::TargetIndicatorController* indicator = MakeIndicator();
    // One frame without StartRun, which leaves the game on the start screen; Begin() would go
    // straight past it.
    Step();
    EXPECT_TRUE(indicator->overrideOffset) << "the start screen";
    EXPECT_TRUE(pulse->IsEnabled());
    EXPECT_EQ(MarkerAt(), Vector2(270.0f, 200.0f));
    EXPECT_EQ(Game::TargetIndicatorController::staticOffset, Vector2(0.0f, 100.0f));
    Down({100.0f, 100.0f});
    EXPECT_FALSE(MarkerShown()) << "a touch before the run shows nothing";
    Up({100.0f, 100.0f});

    StartRun();
    Step();
    EXPECT_FALSE(indicator->overrideOffset);
    EXPECT_FALSE(pulse->IsEnabled());
    Down({200.0f, 300.0f});
    EXPECT_TRUE(MarkerShown());
    // The offset is added to the touch: (200, 300) plus (0, 100) gives (200, 400).
    EXPECT_EQ(Game::TargetIndicatorController::GetOffsetTouchPos(), Vector2(200.0f, 400.0f));
    EXPECT_EQ(Game::Player::AimPoint(), Vector3(200.0f, 400.0f, 0.0f));
    // The expected direction is the camera ray through the offset point. Rig 1 is checked because
    // its hammer is the first to be thrown.
    const Vector3 aim = RayDirection({200.0f, 400.0f});
    EXPECT_NEAR(Vec::Distance(rigs[1].thrower->CurrentDirection(), aim), 0.0f, 1e-4f)
        << "the thrower aims at the offset point, not under the finger";
    Move({250.0f, 350.0f});
    EXPECT_EQ(MarkerAt(), Vector2(250.0f, 450.0f));
    Up({250.0f, 350.0f});
    EXPECT_FALSE(MarkerShown());
}

// The start-screen spot and the offset are layout, in the canvas's reference units: the same place on the
// screen and the same share of it at every size and shape. The bot and the player read the offset in
// pixels of the moment.
TEST_F(IndicatorTest, TheMarkerAndTheAimOffsetKeepTheirPlaceAtEveryScreenSize) {
    struct Case {
        int width, height;
    };
    const Case sizes[] = {{540, 960}, {388, 691}, {1080, 1920}, {1440, 3200}, {1536, 2048}, {1920, 1080}};
    Game::TargetIndicatorController* indicator = MakeIndicator();
    marker->SetAnchors(Vector2(0.5f, 0.75f), Vector2(0.5f, 0.75f));
    indicator->overridePosition = Vector2(0.0f);
    for (const Case& c : sizes) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        LevelBehaviour::TriggerLevelInitialized();
        Step();
        const float scale = std::min(c.width / 1080.0f, c.height / 1920.0f);
        EXPECT_NEAR(MarkerAt().x, c.width * 0.5f, 0.5f);
        EXPECT_NEAR(MarkerAt().y, c.height * 0.75f, 0.5f) << "three quarters up, whatever the shape";
        EXPECT_NEAR(Game::TargetIndicatorController::staticOffset.y, 200.0f * scale, 1e-3f);
    }
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_F(IndicatorTest, AReleaseOverTheUIKeepsTheIndicatorVisible) {
    MakeIndicator();
    Canvas* hud = UIFactory::CreateCanvas("HUD");
    UIFactory::CreateButton("Pause", hud->transform(), "Pause");
    Begin();
    Down({100.0f, 100.0f});
    ASSERT_TRUE(MarkerShown());
    // The finger goes down beside the button and comes up on it: (270, 480) lies over the button,
    // (100, 100) does not.
    Move({270.0f, 480.0f});
    Up({270.0f, 480.0f});
    EXPECT_TRUE(MarkerShown());
    // The marker is still on from the first gesture. This one starts on the button and ends beside
    // it, so the place of the release decides, not that of the press.
    Down({270.0f, 480.0f});
    Up({100.0f, 100.0f});
    EXPECT_FALSE(MarkerShown()) << "a release off the UI hides it";
}

TEST_F(IndicatorTest, WithoutAnIndicatorTheAimPointIsTheFinger) {
    Game::TargetIndicatorController* indicator = MakeIndicator();
    Step();
    Object::Destroy(indicator);
    // Destroy only requests the removal; this frame carries it out.
    Step();
    // The offset is static and would outlive the indicator. If it stayed at 100, the touch below
    // would aim at (200, 400) instead of at the finger.
    EXPECT_EQ(Game::TargetIndicatorController::staticOffset, Vector2(0.0f));
    StartRun();
    Down({200.0f, 300.0f});
    EXPECT_EQ(Game::Player::AimPoint(), Vector3(200.0f, 300.0f, 0.0f));
}

TEST_F(IndicatorTest, ThePulseRunsOnUnscaledTimeAndPutsTheScaleBackWhenSwitchedOff) {
    GameObject* dot = Create("Dot");
    auto* looped = dot->AddComponent<Game::ScaleChangeLooped>();
    looped->bumpTime = 1.0f;
    looped->bumpCurve = Curve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    Step();
    // Stops scaled time while the frames go on, so a pulse that counted scaled time would stay at
    // scale 1.
    Time::SetTimeScale(0.0f);
    looped->StartBumping(dot->transform());
    StepSeconds(0.5);
    // Half of the one-second bump is the middle of the curve, 1.5. The tolerance of 0.05 covers
    // about three frames of 1/60 s.
    EXPECT_NEAR(dot->transform()->LocalScale().x, 1.5f, 0.05f) << "frozen time does not stop it";
    EXPECT_EQ(dot->transform()->LocalScale().x, dot->transform()->LocalScale().z) << "uniform";
    // 0.5 s and 0.6 s make 1.1 s, which is 0.1 s into the second round: scale 1.1.
    StepSeconds(0.6);
    EXPECT_NEAR(dot->transform()->LocalScale().x, 1.1f, 0.05f) << "it loops";
    looped->SetEnabled(false);
    EXPECT_EQ(dot->transform()->LocalScale(), Vector3(1.0f));
    // A pulse still running would write a new scale in one of these frames.
    Step(5);
    EXPECT_EQ(dot->transform()->LocalScale(), Vector3(1.0f)) << "every pulse stopped";
}

TEST_F(IndicatorTest, TheSelectorChoosesTheModelByTheUpgradedIndex) {
    auto* upgrades = Create("UpgradeManager")->AddComponent<Game::UpgradeManager>();
    GameObject* holder = Create("Models");
    auto* selector = holder->AddComponent<Game::SelectObjectWithModifier>();
    std::vector<GameObject*> models;
    for (const char* name : {"Wood", "Iron", "Gold"})
        models.push_back(Create(name, holder->transform()));
    selector->SelectableObjects = {models[0], models[1], models[2]};
    // The base is 0, and the name and tag match those given to AddModifier below, so the index
    // comes out as the addition of the case.
    selector->IndexSelector = ModifierSystem::ModifiableNumber(0.0f, "Index", {"Hammer"}, false);

    struct Case {
        float addition;
        int expected;
        bool warns;
    };
    // The fraction is cut off, not rounded: 1.9 still picks model 1. An index outside the list is
    // clamped to the nearest end and warned about: 7 becomes 2, -3 becomes 0.
    const Case cases[] = {{0.0f, 0, false}, {1.0f, 1, false}, {1.9f, 1, false},
                          {2.0f, 2, false}, {7.0f, 2, true},  {-3.0f, 0, true}};
    for (const Case& c : cases) {
        // Takes the modifier of the previous case away first, so the index rests on this case's
        // addition alone. In the first round there is none to remove.
        upgrades->ModifierHandler->RemoveModifier("step");
        upgrades->ModifierHandler->AddModifier(
            ModifierSystem::Modifier("step", 0.0f, 0.0f, c.addition, false), "Index",
            std::vector<std::string>{"Hammer"});
        // Cleared just before Select, so the warnings counted below come from this one call.
        log.Clear();
        GameObject* chosen = selector->Select();
        EXPECT_EQ(chosen, models[static_cast<size_t>(c.expected)]) << c.addition;
        EXPECT_EQ(selector->_currentObjectIndex, c.expected);
        // The chosen model is on and the others are off, whichever was on in the previous case.
        for (size_t i = 0; i < models.size(); ++i)
            EXPECT_EQ(models[i]->IsActiveSelf(), static_cast<int>(i) == c.expected) << c.addition;
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.warns ? 1 : 0) << c.addition;
    }
}

TEST_F(IndicatorTest, ImpactParticlesAreChosenByTheTagOfWhatWasHit) {
    Begin();
    Game::ParticleOnCollision* particles = rigs[0].particles;
    particles->Particles = {{"Wall", TemplateObject("Spark")}, {"Enemy", TemplateObject("Blood")}};
    particles->DefaultParticle = TemplateObject("Puff");
    particles->_timeToDestroy = 1.0f;
    // Counts the direct children of the arena with that name. A copy carries the name of its
    // template, and one whose destruction has been requested is left out even while it is still in
    // the list.
    auto count = [&](const char* name) {
        int n = 0;
        for (Transform* child : arena->transform()->Children())
            n += child->gameObject()->Name() == name && !child->gameObject()->IsDestroyRequested();
        return n;
    };
    particles->PlayParticle("Wall");
    EXPECT_EQ(count("Spark"), 1);
    EXPECT_EQ(count("Blood") + count("Puff"), 0) << "only the entry of that tag";
    particles->PlayParticle("Ground");
    EXPECT_EQ(count("Puff"), 1) << "a tag no entry names plays the default once";
    Transform* spark = arena->transform()->Find("Spark");
    ASSERT_NE(spark, nullptr);
    // No frame has run since PlayParticle, so the hammer has not moved and the positions can be
    // compared exactly.
    EXPECT_EQ(spark->Position(), rigs[0].hammer->transform()->Position()) << "at the hammer";
    StepSeconds(1.1);
    EXPECT_EQ(count("Spark") + count("Puff"), 0) << "removed after _timeToDestroy";
    particles->DefaultParticle = {};
    particles->PlayParticle("Ground");
    // The earlier puff has gone with its second of life, so a puff found here could only come from
    // this call.
    EXPECT_EQ(arena->transform()->Find("Puff"), nullptr) << "nothing without a default";
}

} // namespace
