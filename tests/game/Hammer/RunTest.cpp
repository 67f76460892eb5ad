// The run start on the start screen, the level-end controls and where things thrown during a level change
// go, in the arena of HammerFixture.

#include "tests/game/Hammer/HammerFixture.h"

#include "game/Game/Economy/UpgradeManager.h"
#include "game/Game/Effects/Instantiater.h"
#include "game/Game/Effects/SpawnerLevelBehaviour.h"
#include "game/Game/Flow/LevelScope.h"
#include "game/Game/Screens/CanvasActivator.h"
#include "game/Game/Screens/GameStartScript.h"
#include "game/GameStateControl/FreezeTimeWhileLevelFinishing.h"
#include "game/GameStateControl/ReplayButtonCreator.h"
#include "game/GameStateControl/StopInputsOnLevelFinished.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

using namespace Tallowmere;
using namespace Tallowmere::Engine;
using Tallowmere::Testing::LevelProbe;

namespace {

// Plays a run from the tap that starts it, through the frozen level end, to the change to the next
// level. MakeStartScreen builds the canvas that the first two tests start from, while the later
// ones attach the level-end controls or a fade handler themselves. The order matters: components
// are added and wired first, then the game is stepped or begun, and only then come taps,
// FinishLevel or NextLevel. Results are read from the game state, the time scale, the hit log and
// the counts of LevelProbe.
class RunTest : public Tallowmere::Testing::HammerFixture {
protected:
    struct StartScreen {
        Game::GameStartScript* script = nullptr;
        CanvasGroup* group = nullptr;
        GameObject* upgrades = nullptr;
        GameObject* hint = nullptr;
    };

    // The start screen: a full-screen image with a button in the middle, over the arena.
    StartScreen MakeStartScreen() {
        StartScreen s;
        Canvas* canvas = UIFactory::CreateCanvas("Start", 1);
        // The canvas is off while it is put together and goes on only once the script and the
        // activator have their references, so that nothing on it runs half wired.
        canvas->gameObject()->SetActive(false);
        s.group = canvas->gameObject()->AddComponent<CanvasGroup>();
        auto* activator = canvas->gameObject()->AddComponent<Game::CanvasActivator>();
        activator->startCanvas = s.group;
        // The backdrop is made before the button and so lies beneath it: a tap in the middle meets
        // Buy, a tap beside it reaches Backdrop.
        UIFactory::CreateImage("Backdrop", canvas->transform(), nullptr, Color(0, 0, 0, 0.5f), {1080, 1920});
        s.upgrades = Create("Upgrades", canvas->transform(), false);
        UIFactory::CreateButton("Buy", canvas->transform(), "Buy");
        // The hint has no parent, so hiding the canvas at the start of the run cannot hide it too.
        s.hint = Create("HoldToAim", nullptr, false);
        s.script = canvas->gameObject()->AddComponent<Game::GameStartScript>();
        s.script->canvasActivator = activator;
        s.script->pressAnywhereToStart = true;
        s.script->_upgradeParent = s.upgrades;
        s.script->_holdToAimText = s.hint;
        canvas->gameObject()->SetActive(true);
        Create("Main")->AddComponent<LevelProbe>();
        return s;
    }
    static constexpr Vector2 kOnButton{270.0f, 480.0f};
    static constexpr Vector2 kOnImage{100.0f, 150.0f};
};

// Both taps go to the same screen, so the second one also shows that the first left the game ready
// to start.
TEST_F(RunTest, ATapOnAStartScreenButtonDoesNotStartTheRunAndATapOnTheImageDoes) {
    StartScreen screen = MakeStartScreen();
    Step();
    ASSERT_EQ(State(), Game::GameStates::Initialized);
    EXPECT_FLOAT_EQ(screen.group->Alpha(), 1.0f);
    EXPECT_TRUE(screen.group->blocksRaycasts && screen.group->interactable);
    EXPECT_FALSE(screen.upgrades->IsActiveSelf()) << "the first level does not open the upgrade panel";

    Tap(kOnButton);
    EXPECT_EQ(State(), Game::GameStates::Initialized) << "the tap belongs to the button";
    EXPECT_EQ(log.Count("Hit Buy"), 1);
    EXPECT_EQ(LevelProbe::Count("Main:started"), 0);

    Tap(kOnImage);
    EXPECT_EQ(log.Count("Hit Backdrop"), 1);
    EXPECT_EQ(State(), Game::GameStates::InRun);
    EXPECT_EQ(LevelProbe::Count("Main:started"), 1);
    EXPECT_TRUE(screen.script->gameStarted);
    EXPECT_FLOAT_EQ(screen.group->Alpha(), 0.0f);
    // False for the whole expression means that both flags are off.
    EXPECT_FALSE(screen.group->blocksRaycasts || screen.group->interactable);
    EXPECT_TRUE(screen.hint->IsActiveSelf());
    EXPECT_FALSE(screen.upgrades->IsActiveSelf());
    EXPECT_TRUE(input->CanGetInput);

    // The hidden screen lets touches through: the next tap throws, and does not start the run again.
    Tap(kOnButton);
    EXPECT_TRUE(rigs[1].thrower->HasThrown());
    EXPECT_EQ(LevelProbe::Count("Main:started"), 1);
}

// Taps on what covers the start screen, or on the upgrade panel between its cards, start nothing; the
// screen's own surface still does.
TEST_F(RunTest, ATapOnAScreenOverTheStartScreenOrOnTheUpgradePanelStartsNothing) {
    StartScreen screen = MakeStartScreen();
    levels->SetCurrentLevelIndex(1); // the upgrade panel shows
    // The panel's background between two cards.
    UIImage* panel = UIFactory::CreateImage("UpgradePanel", screen.upgrades->transform(), nullptr,
                                            Color(0, 0, 0, 0.5f), {600, 300});
    panel->GetRectTransform()->SetAnchoredPosition({0, -600});
    // The pause overlay inside the start canvas, a screen of its own.
    GameObject* pause = Create("PausePanel", screen.script->transform(), false);
    pause->AddComponent<RectTransform>()->Place(Vector2(0), Vector2(1), Vector2(0), Vector2(0));
    pause->AddComponent<UIImage>()->color = Color(0, 0, 0, 0.7f);
    pause->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    // Another canvas over the start screen, with a ray caster of its own.
    Canvas* dialog = UIFactory::CreateCanvas("Dialog", 20);
    UIImage* dialogPanel =
        UIFactory::CreateImage("DialogPanel", dialog->transform(), nullptr, Color(1, 1, 1, 0.8f), {400, 400});
    dialogPanel->GetRectTransform()->SetAnchoredPosition({0, 700});
    Step();
    ASSERT_TRUE(screen.upgrades->IsActiveSelf());

    const Vector2 onPanel(270.0f, 180.0f);
    const Vector2 onDialog(270.0f, 830.0f);
    Tap(onPanel);
    EXPECT_EQ(log.Count("Hit UpgradePanel"), 1);
    Tap(onDialog);
    EXPECT_EQ(log.Count("Hit DialogPanel"), 1);
    pause->SetActive(true);
    Tap(kOnImage);
    EXPECT_EQ(log.Count("Hit PausePanel"), 1);
    EXPECT_EQ(State(), Game::GameStates::Initialized);
    EXPECT_EQ(LevelProbe::Count("Main:started"), 0) << "no analytics start, no run behind the overlay";

    pause->SetActive(false);
    Tap(kOnImage);
    EXPECT_EQ(State(), Game::GameStates::InRun) << "the start screen's own image";
}

TEST_F(RunTest, TheAimingHintGoesAtTheFirstThrowAndNoStartScreenShowsItAgain) {
    levels->LevelGroups = LevelGroups({2});
    StartScreen screen = MakeStartScreen();
    screen.hint->SetActive(true); // as authored: it is the start script's to show
    Step();
    EXPECT_FALSE(screen.hint->IsActiveSelf()) << "not on the start screen";
    Tap(kOnImage);
    ASSERT_EQ(State(), Game::GameStates::InRun);
    EXPECT_TRUE(screen.hint->IsActiveSelf()) << "shown as the run starts";
    Down(kOnButton);
    Move(kOnButton + Vector2(0.0f, 40.0f));
    EXPECT_TRUE(screen.hint->IsActiveSelf()) << "still there while aiming";
    Up(kOnButton + Vector2(0.0f, 40.0f));
    ASSERT_TRUE(rigs[1].thrower->HasThrown());
    EXPECT_FALSE(screen.hint->IsActiveSelf()) << "gone at the first throw";

    game->NextLevel();
    FinishLevelChange();
    EXPECT_FALSE(screen.hint->IsActiveSelf());
    screen.script->StartGame();
    EXPECT_FALSE(screen.hint->IsActiveSelf()) << "a player who has thrown needs no hint";
}

TEST_F(RunTest, FromTheSecondLevelOnTheStartScreenOpensTheUpgradePanel) {
    StartScreen screen = MakeStartScreen();
    // Indices count from 0, so 1 is the second level. It has to be set before the step, after
    // which the panel is expected to be open.
    levels->SetCurrentLevelIndex(1);
    Step();
    EXPECT_TRUE(screen.upgrades->IsActiveSelf());
    screen.script->StartGame();
    EXPECT_FALSE(screen.upgrades->IsActiveSelf());
    EXPECT_EQ(State(), Game::GameStates::InRun);
}

TEST_F(RunTest, AfterTheLevelIsFinishedTimeStandsStillUntilTheLevelIsClosed) {
    levels->LevelGroups = LevelGroups({2});
    GameObject* controls = Create("LevelEnd");
    controls->AddComponent<GameStateControl::FreezeTimeWhileLevelFinishing>();
    GameObject* replay = Create("Replay", nullptr, false);
    controls->AddComponent<GameStateControl::ReplayButtonCreator>()->_replayButton = replay;
    controls->AddComponent<GameStateControl::StopInputsOnLevelFinished>();
    Begin();
    game->FinishLevel(false);
    // 2.9 seconds lie just inside the wait and 0.2 more, 3.1 in all, just past it, so the two
    // checks enclose the moment of the freeze.
    StepSeconds(2.9);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "the level-end wait runs at normal speed";
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(replay->IsActiveSelf());
    EXPECT_FALSE(input->CanGetInput);

    // Something else lets time run again: the finished level still does not move.
    Time::SetTimeScale(1.0f);
    // This step lets the freeze put the scale back to 0. The reference time is read after it, so
    // the ten steps that follow can be compared for exact equality.
    Step();
    const double frozenAt = Time::GameTimeExact();
    Step(10);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Time::GameTimeExact(), frozenAt);

    game->NextLevel();
    FinishLevelChange();
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(replay->IsActiveSelf());
    EXPECT_TRUE(input->CanGetInput);
    Step(3);
    EXPECT_GT(Time::GameTimeExact(), frozenAt) << "the next level runs";
}

TEST_F(RunTest, AHammerBoughtOnTheFirstStartScreenIsInTheHandWhenTheRunStarts) {
    auto* upgrades = Create("UpgradeManager")->AddComponent<Game::UpgradeManager>();
    Rig& rig = rigs[1];
    // A second model beside the first, chosen by the upgraded model index.
    GameObject* golden = Create("Golden", rig.hand);
    golden->transform()->SetLocalPosition(kHammerRest);
    golden->AddComponent<Rigidbody>()->SetIsKinematic(true);
    golden->AddComponent<BoxCollider>()->SetEnabled(false);
    golden->AddComponent<Game::HeatSeakingHammer>();
    Game::Hammer* goldenHammer = golden->AddComponent<Game::Hammer>();
    rig.selector->SelectableObjects = {rig.hammer->gameObject(), golden};
    rig.selector->IndexSelector = ModifierSystem::ModifiableNumber(0.0f, "HammerModel", {"Hammer"}, false);

    Step(); // the first level of the launch is initialized: the rig picks its model
    ASSERT_EQ(rig.thrower->HammerScript(), rig.hammer);
    // Bought on the start screen.
    upgrades->ModifierHandler->AddModifier(ModifierSystem::Modifier("Hammer1", 0, 0, 1, true), "HammerModel",
                                           "Hammer");
    StartRun();
    Step();
    EXPECT_EQ(rig.thrower->HammerScript(), goldenHammer) << "the bought model is thrown in this run";
    EXPECT_TRUE(golden->IsActiveSelf());
    EXPECT_FALSE(rig.hammer->gameObject()->IsActiveSelf());
    rig.thrower->StartTargeting({270.0f, 480.0f, 0.0f});
    rig.thrower->Throw();
    EXPECT_EQ(golden->transform()->Parent(), arena->transform());
}

TEST_F(RunTest, WhatALevelThrowsDuringTheFadeOutGoesUnderThatLevel) {
    levels->LevelGroups = LevelGroups({1});
    GameObject* canvas = Create("Curtain canvas");
    auto* fade = Create("Fade")->AddComponent<Core::FadeHandler>();
    fade->_image = Create("Curtain", canvas->transform())->AddComponent<UIImage>();
    game->FadeOutTime = game->FadeInTime = 0.5f;
    for (Rig& rig : rigs)
        rig.particles->DefaultParticle = TemplateObject("Dust");
    GameObject* mainSpawner = Create("Spawner");
    // The level's own template spawners.
    GameObject* spawnPoint = Create("SpawnPoint", arena->transform());
    auto* instantiater = spawnPoint->AddComponent<Game::Instantiater>();
    instantiater->_template = TemplateObject("Runner");
    auto* portal = spawnPoint->AddComponent<Game::SpawnerLevelBehaviour>();
    portal->_spawnTemplate = TemplateObject("Runner");
    portal->_spawnFrequency = 100.0f;
    Begin();

    game->NextLevel();
    Step();
    ASSERT_TRUE(game->IsLevelChangePending());
    Core::LevelBase* next = game->ActiveLevel();
    ASSERT_NE(next->gameObject(), arena) << "the next level is already the active one";
    ASSERT_FALSE(next->gameObject()->IsActiveInHierarchy());

    Rig& rig = rigs[1];
    rig.thrower->StartTargeting({270.0f, 480.0f, 0.0f});
    rig.thrower->Throw();
    EXPECT_EQ(rig.hammer->transform()->Parent(), arena->transform()) << "not under the inactive next level";
    rig.particles->PlayParticle("Ground");
    EXPECT_EQ(arena->transform()->Find("Dust") != nullptr, true);
    instantiater->Instantiate();
    portal->Spawn();
    EXPECT_EQ(next->transform()->ChildCount(), 0) << "no copy waits in the next level";
    int runners = 0;
    for (int i = 0; i < arena->transform()->ChildCount(); ++i)
        runners += arena->transform()->GetChild(i)->gameObject()->Name() == "Runner" ? 1 : 0;
    EXPECT_EQ(runners, 2) << "the spawners' copies go under the level they spawn in";
    EXPECT_EQ(Game::LevelScope::SpawnParentOf(mainSpawner->transform()), arena->transform())
        << "a spawner outside the levels uses the level still on screen";

    Ref<Game::Hammer> thrown(rig.hammer);
    FinishLevelChange();
    Step();
    EXPECT_FALSE(thrown) << "the hammer left with its level";
    EXPECT_EQ(Game::LevelScope::SpawnParentOf(mainSpawner->transform()), next->transform());
}

} // namespace
