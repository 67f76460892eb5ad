// The heads-up display and level-end screen: level label, progress marks, win and lose screens with
// the earnings, the vignette, the pause and haptics switches.

#include "FeedbackFixture.h"

#include "game/Game/Audio/GameSounds.h"
#include "game/Game/Screens/LevelEndUIScript.h"
#include "game/Game/Screens/LevelText.h"
#include "game/Game/Screens/OptionsMenu.h"
#include "game/Game/Screens/ProgressBar.h"
#include "game/Game/Screens/ProgressTracker.h"
#include "game/Game/Screens/UIPauser.h"
#include "game/Game/Screens/VignetteController.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Time.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "tests/framework/EconomyFixture.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using Tallowmere::Core::LevelBehaviour;

namespace Tallowmere::Testing {
namespace {

using HudTest = FeedbackFixture;

// Checks what the player sees and switches around a level: labels, progress marks, end screens,
// vignette, pause and haptics. The tests wire the components to UI elements by hand and fire the
// triggers of LevelBehaviour in the order of a level (initialized, started, before finished,
// finished) instead of playing one. They then read texts, active flags, sprites and colours. Time
// scale and mute are global, so the tests that change them also put them back for the next one.
TEST_F(HudTest, TheLevelLabelsShowTheLevelNumberAndSwapAtTheLevelEnd) {
    Canvas* canvas = UIFactory::CreateCanvas();
    // Both labels are the same component with an empty text. Only _isInGame tells them apart, and
    // the number can come only from the trigger.
    auto makeLabel = [&](const char* name, bool inGame) {
        auto* label = Create(name)->AddComponent<LevelText>();
        label->_levelText = UIFactory::CreateText(name, canvas->transform(), "");
        label->_isInGame = inGame;
        return label;
    };
    LevelText* inGame = makeLabel("In game", true);
    LevelText* around = makeLabel("Around", false);

    // The index counts from 0 and the label from 1, so index 41 reads "Level 42".
    struct Case {
        int index;
        const char* text;
    } cases[] = {{0, "Level 1"}, {4, "Level 5"}, {41, "Level 42"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        levels->SetCurrentLevelIndex(c.index);
        LevelBehaviour::TriggerLevelInitialized();
        EXPECT_TRUE(inGame->_levelText->gameObject()->IsActiveSelf());
        EXPECT_FALSE(around->_levelText->gameObject()->IsActiveSelf());
        EXPECT_EQ(inGame->_levelText->text, c.text);
        EXPECT_EQ(around->_levelText->text, c.text);
        LevelBehaviour::TriggerLevelStarted();
        // Indices 0 and 4 end as won and 41 as lost, so the swap of the labels is checked for both
        // outcomes.
        LevelBehaviour::TriggerLevelFinished(c.index % 2 == 0);
        EXPECT_FALSE(inGame->_levelText->gameObject()->IsActiveSelf());
        EXPECT_TRUE(around->_levelText->gameObject()->IsActiveSelf());
        EXPECT_EQ(around->_levelText->text, c.text);
    }
}

class ProgressMarksTest : public HudTest {
protected:
    ProgressMarksTest() {
        Canvas* canvas = UIFactory::CreateCanvas();
        done = UISprites::Circle(64);
        GameObject* mark = UIFactory::CreateImage("Mark", templates->transform())->gameObject();
        auto* tracker = mark->AddComponent<ProgressTracker>();
        // The mark changes its own image. Completed reads img1 of each copy, so copies that shared
        // one image would all seem to switch together.
        tracker->img1 = mark->GetComponent<UIImage>();
        tracker->sprite = done;
        bar = UIFactory::CreateElement("Progress", canvas->transform())
                  ->gameObject()
                  ->AddComponent<ProgressBar>();
        bar->_progressTrackerTemplate.SetSceneObject(mark);
    }

    std::vector<Flag*> Flags(int count) {
        std::vector<Flag*> flags;
        gameLevel->_progressBarConditions.clear();
        for (int i = 0; i < count; ++i) {
            flags.push_back(Create("Condition", level->transform())->AddComponent<Flag>());
            gameLevel->_progressBarConditions.push_back(flags.back());
        }
        return flags;
    }
    bool Completed(size_t mark) const {
        return bar->_activeProgressTrackers[mark]->img1->sprite.get() == done.get();
    }

    std::shared_ptr<Sprite> done;
    ProgressBar* bar = nullptr;
};

TEST_F(ProgressMarksTest, OneMarkPerConditionRebuiltForEveryLevel) {
    std::vector<Flag*> flags = Flags(3);
    LevelBehaviour::TriggerLevelInitialized();
    ASSERT_EQ(bar->_activeProgressTrackers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->_activeProgressTrackers[i]->transform()->Parent(), bar->transform());
        EXPECT_EQ(bar->_activeProgressTrackers[i]->_condition.Get(), flags[i]);
        EXPECT_FALSE(Completed(i));
    }
    // A copy of the references, because the bar replaces its own list at the next level and the
    // old marks could not be asked for any more.
    std::vector<Ref<ProgressTracker>> old = bar->_activeProgressTrackers;

    Flags(2);
    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(bar->_activeProgressTrackers.size(), 2u);
    // The list has its new size at once, but the old objects are checked only after a step, when
    // their destruction has taken effect. Had they stayed, the bar would have 3 + 2 = 5 children.
    Step();
    for (const Ref<ProgressTracker>& mark : old)
        EXPECT_FALSE(mark) << "the previous level's marks are gone";
    EXPECT_EQ(bar->transform()->ChildCount(), 2);
}

TEST_F(ProgressMarksTest, AMarkSwitchesWhenItsConditionHoldsAndNeverBack) {
    std::vector<Flag*> flags = Flags(3);
    LevelBehaviour::TriggerLevelInitialized();
    Step(2);
    EXPECT_FALSE(Completed(0) || Completed(1) || Completed(2));

    flags[1]->holds = true;
    Step();
    EXPECT_FALSE(Completed(0));
    EXPECT_TRUE(Completed(1)) << "from the frame its condition holds";
    EXPECT_FALSE(Completed(2));

    // Condition 1 is released in the same step in which the other two begin to hold, so mark 1 is
    // complete at the end only because it kept its state.
    flags[1]->holds = false;
    flags[0]->holds = flags[2]->holds = true;
    Step();
    EXPECT_TRUE(Completed(0) && Completed(1) && Completed(2)) << "a mark never changes back";
}

TEST_F(ProgressMarksTest, AMissingConditionIsReportedAndGetsNoMark) {
    std::vector<Flag*> flags = Flags(3);
    Object::DestroyImmediate(flags[1]);
    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(bar->_activeProgressTrackers.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "progress condition 1 of the level is missing"));

    // A condition that goes away during the level leaves its mark as it is, said once.
    Object::DestroyImmediate(flags[2]);
    Step(3);
    const std::string mark = bar->_activeProgressTrackers[1]->Name();
    EXPECT_EQ(log.Count(LogLevel::Warning, "ProgressTracker on '" + mark +
                                               "' has no condition to watch: the mark stays as it is"),
              1);
    EXPECT_FALSE(Completed(1));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

class LevelEndScreenTest : public FeedbackFixture {
protected:
    LevelEndScreenTest() {
        CreateCoinHolder();
        // The level starts from these 40 coins; the earnings test expects to find them again as
        // the start amount.
        PlayerPrefs::SetInt("coinAmount", 40);
        Canvas* canvas = UIFactory::CreateCanvas();
        screen = Create("End screen")->AddComponent<LevelEndUIScript>();
        screen->winUI = Create("Win", canvas->transform());
        screen->loseUI = Create("Lose", canvas->transform());
        screen->beforeLoseVingnette = Create("Vignette", canvas->transform());
        screen->EarningsText = UIFactory::CreateText("Earnings", screen->winUI->transform(), "");
        screen->EarningsTextLose = UIFactory::CreateText("Earnings", screen->loseUI->transform(), "");
        // The three objects are created active, and this first step gives the screen the chance to
        // hide them before a test looks.
        Step();
    }
    bool Shown(const Ref<GameObject>& object) const { return object->IsActiveSelf(); }

    LevelEndUIScript* screen = nullptr;
};

TEST_F(LevelEndScreenTest, LosingShowsTheLoseScreenAndTheVignetteWinningOnlyTheWinScreen) {
    EXPECT_FALSE(Shown(screen->winUI) || Shown(screen->loseUI) || Shown(screen->beforeLoseVingnette))
        << "hidden from the first frame";
    for (bool success : {false, true}) {
        SCOPED_TRACE(success ? "won" : "lost");
        LevelBehaviour::TriggerLevelInitialized();
        LevelBehaviour::TriggerLevelStarted();
        LevelBehaviour::TriggerBeforeLevelFinished();
        EXPECT_TRUE(Shown(screen->beforeLoseVingnette));
        EXPECT_FALSE(Shown(screen->winUI) || Shown(screen->loseUI));
        LevelBehaviour::TriggerLevelFinished(success);
        EXPECT_EQ(Shown(screen->winUI), success);
        EXPECT_EQ(Shown(screen->loseUI), !success);
        EXPECT_TRUE(Shown(screen->beforeLoseVingnette));
        EXPECT_EQ((success ? screen->EarningsText : screen->EarningsTextLose)->text, "+0");
    }
    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_FALSE(Shown(screen->winUI) || Shown(screen->loseUI) || Shown(screen->beforeLoseVingnette));
}

TEST_F(LevelEndScreenTest, TheEarningsOfTheLevelShowInBothLabels) {
    screen->countCoinsEarned = false; // fed by authored events only
    LevelBehaviour::TriggerLevelInitialized();
    LevelBehaviour::TriggerLevelStarted();
    EXPECT_EQ(screen->_levelStartCoinAmount, 40);
    screen->IncrementEarning(10);
    Coins().Earn(25);
    screen->IncrementEarning(15);
    EXPECT_EQ(screen->EarningsText->text, "+25");
    EXPECT_EQ(screen->EarningsTextLose->text, "+25");
    LevelBehaviour::TriggerBeforeLevelFinished();
    LevelBehaviour::TriggerLevelFinished(true);
    EXPECT_EQ(screen->_levelEndCoinAmount, 65);
    EXPECT_EQ(screen->EarningsText->text, "+25");

    LevelBehaviour::TriggerLevelInitialized();
    LevelBehaviour::TriggerLevelStarted();
    EXPECT_EQ(screen->EarningsThisLevel, 0) << "every level counts from 0";
}

TEST_F(LevelEndScreenTest, CoinsThatReachTheBalanceCountAsEarningsFromTheLevelsStartOn) {
    Coins().Earn(5); // before the level: not this level's earnings
    LevelBehaviour::TriggerLevelInitialized();
    LevelBehaviour::TriggerLevelStarted();
    Coins().Earn(10);
    Coins().Spend(3); // a fall is no negative earning
    Coins().Earn(2);
    EXPECT_EQ(screen->EarningsThisLevel, 12);
    LevelBehaviour::TriggerBeforeLevelFinished();
    LevelBehaviour::TriggerLevelFinished(true);
    Coins().Earn(4); // a coin that lands while the win screen shows
    EXPECT_EQ(screen->EarningsText->text, "+16");

    LevelBehaviour::TriggerLevelInitialized();
    LevelBehaviour::TriggerLevelStarted();
    LevelBehaviour::TriggerLevelInitialized();
    LevelBehaviour::TriggerLevelStarted();
    Coins().Earn(1);
    EXPECT_EQ(screen->EarningsThisLevel, 1) << "a level started twice counts each coin once";
}

class VignetteTest : public HudTest {
protected:
    VignetteTest() {
        Canvas* canvas = UIFactory::CreateCanvas();
        UIImage* image =
            UIFactory::CreateImage("Vignette", canvas->transform(), nullptr, Color(0.1f, 0, 0, 0.8f));
        vignetteObject = image->gameObject();
        // Switched off before the controller is added, so the fade begins when a test activates
        // the object and not while the fixture is still setting LevelEndTime.
        vignetteObject->SetActive(false);
        vignette = vignetteObject->AddComponent<VignetteController>();
        game->LevelEndTime = 2.0f;
    }
    // The fixture never sets image on the controller, so the tests read the alpha only after they
    // have activated the object once.
    float Alpha() const { return vignette->image->color.a; }

    GameObject* vignetteObject = nullptr;
    VignetteController* vignette = nullptr;
};

// At scale 0 game time does not move, so only a fade that counts real time can pass the second
// round. One second of two gives half of 0.8, which is 0.4; 2.2 seconds are past the end and give
// the full 0.8.
TEST_F(VignetteTest, FadesInOverTheLevelEndTimeInRealTimeAlsoWhileTimeStandsStill) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        vignetteObject->SetActive(true);
        EXPECT_LE(Alpha(), 0.01f) << "it starts from transparent";
        StepSeconds(1.0);
        EXPECT_NEAR(Alpha(), 0.4f, 0.02f) << "half its authored alpha after one second";
        StepSeconds(1.2);
        EXPECT_NEAR(Alpha(), 0.8f, 1e-4f);
        // The fade may change only the alpha; the red of the authored colour has to stay.
        EXPECT_NEAR(vignette->image->color.r, 0.1f, 1e-6f);
        vignetteObject->SetActive(false);
    }
    Time::SetTimeScale(1.0f);
}

// After 0.5 of 2 seconds the alpha stands near 0.2. If the next activation took that value as its
// goal, the vignette would never get back to 0.8.
TEST_F(VignetteTest, ARunCutShortDoesNotLowerTheNextFade) {
    vignetteObject->SetActive(true);
    StepSeconds(0.5);
    vignetteObject->SetActive(false); // the level was left during the wait
    EXPECT_LT(Alpha(), 0.3f);
    vignetteObject->SetActive(true);
    StepSeconds(2.1);
    EXPECT_NEAR(Alpha(), 0.8f, 1e-4f) << "the authored alpha, read once";
    EXPECT_FLOAT_EQ(vignette->startAlpha, 0.8f);
}

// A duration of 0 leaves no fraction of a fade to work out. The full alpha has to be there on
// activation, before any step, and the step after it must not change it.
TEST_F(VignetteTest, WithoutALevelEndTimeTheVignetteShowsAtOnce) {
    game->LevelEndTime = 0.0f;
    vignetteObject->SetActive(true);
    EXPECT_NEAR(Alpha(), 0.8f, 1e-4f);
    Step();
    EXPECT_NEAR(Alpha(), 0.8f, 1e-4f);
}

// The mute state outlives a single test, so it is cleared before and after each one. Doing it in
// the destructor also covers a test that stops at a failed assert.
class PauseTest : public HudTest {
protected:
    PauseTest() {
        pauser = Create("Pause button")->AddComponent<UIPauser>();
        AudioSystem::SetMuted(false);
    }
    ~PauseTest() override { AudioSystem::SetMuted(false); }
    UIPauser* pauser = nullptr;
};

TEST_F(PauseTest, PausingStopsTimeAndSoundAndResumingBringsBackTheScaleThatWasInForce) {
    struct Case {
        const char* name;
        float scale;
    } cases[] = {{"normal time", 1.0f}, {"slow motion", 0.1f}, {"the level-end freeze", 0.0f}};
    // The last case starts from scale 0, so resuming must bring back the saved value and not
    // simply set 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.scale);
        Step();
        pauser->Pause();
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        EXPECT_TRUE(AudioSystem::IsMuted());
        // Saving again here would store the 0 that the pause itself has set, and Unpause would
        // then leave the game frozen.
        pauser->Pause(); // pausing twice keeps the first saved scale
        StepSeconds(0.5);
        pauser->Unpause();
        EXPECT_EQ(Time::TimeScale(), c.scale);
        EXPECT_FALSE(AudioSystem::IsMuted());
    }
    Time::SetTimeScale(1.0f);

    // A game muted before the pause stays muted after it.
    AudioSystem::SetMuted(true);
    pauser->Pause();
    pauser->Unpause();
    EXPECT_TRUE(AudioSystem::IsMuted());
}

TEST_F(PauseTest, APausedGameStandsStill) {
    GameObject* button = Create("Button");
    Core::Juice punch = Punch(button->transform(), 2.0f);
    punch.Duration = 1.0f;
    auto* music = Create("Music")->AddComponent<AudioSource>();
    music->clip = GameSounds::Get(GameSound::Coin);
    music->loop = true;
    music->Play();
    punch.Run();
    StepSeconds(0.2);
    pauser->Pause();
    Step();
    const Vector3 held = button->transform()->LocalScale();
    const double gameTime = Time::GameTimeExact();
    StepSeconds(2.0);
    EXPECT_EQ(button->transform()->LocalScale(), held);
    EXPECT_EQ(Time::GameTimeExact(), gameTime);
    EXPECT_TRUE(punch.IsRunning);
    EXPECT_TRUE(AudioSystem::IsMuted());
    pauser->Unpause();
    StepSeconds(1.0);
    EXPECT_FALSE(punch.IsRunning);
}

TEST_F(PauseTest, AScaleSetWhilePausedIsTheOneResumingBringsBack) {
    Time::SetTimeScale(0.1f);
    pauser->Pause();
    Step();
    Time::SetTimeScale(1.0f); // a level is closed behind the pause screen
    // In this step the pause puts 0 back and keeps the new 1 for later. That is why resuming ends
    // at 1 and not at the 0.1 that was in force when the pause began.
    Step();
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the pause holds";
    const double gameTime = Time::GameTimeExact();
    Step(3);
    EXPECT_EQ(Time::GameTimeExact(), gameTime);
    pauser->Unpause();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(HudTest, TheHapticsSwitchTurnsHapticsOffAndOnAgain) {
    auto* options = Create("Options")->AddComponent<OptionsMenu>();
    options->ToggleHaptics();
    EXPECT_FALSE(options->isHapticsActive);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::Play(HapticKind::LightImpact);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::LightImpact), 0);
    options->ToggleHaptics();
    EXPECT_TRUE(options->isHapticsActive);
    EXPECT_TRUE(Haptics::IsEnabled());
    // The count ends at 1 and not 2: the call made while haptics were off is dropped and not
    // played later.
    Haptics::Play(HapticKind::LightImpact);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::LightImpact), 1);
}

TEST_F(HudTest, TheHapticsSwitchIsSavedAndTheNextLaunchStartsWithIt) {
    GameObject* on = Create("On");
    GameObject* off = Create("Off");
    auto makeMenu = [&] {
        GameObject* object = Create("Options", nullptr, false);
        auto* options = object->AddComponent<OptionsMenu>();
        options->_onButton = on;
        options->_offButton = off;
        object->SetActive(true);
        return options;
    };
    OptionsMenu* first = makeMenu();
    EXPECT_TRUE(first->isHapticsActive) << "on when nothing was saved";
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    first->ToggleHaptics();
    EXPECT_EQ(PlayerPrefs::GetInt(OptionsMenu::kSavedKey, -1), 0);
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());

    // The next launch's menu: its authored default is on, the saved choice wins.
    Haptics::SetEnabled(true);
    OptionsMenu* next = makeMenu();
    EXPECT_FALSE(next->isHapticsActive);
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_TRUE(off->IsActiveSelf());
}

} // namespace
} // namespace Tallowmere::Testing
