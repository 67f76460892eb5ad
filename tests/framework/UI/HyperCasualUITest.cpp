// The screen framework's owner: choosing the active element of each type by its variant setting,
// showing and hiding every kind, the shared click events of the element buttons, the timed shows, and
// the faults it copes with (empty entries in its lists, two feedbacks of one type).

#include "ScreenFixture.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tallowmere::Engine;
using namespace Tallowmere::UI;

namespace Tallowmere::Testing {
namespace {

class HyperCasualUITest : public ScreenFixture {};

TEST_F(HyperCasualUITest, TheVariantSettingPicksTheAuthoredVariantAndHidesTheOneItReplaces) {
    MainMenu* normal = nullptr;
    MainMenu* joystick = nullptr;
    MainMenu* swipe = nullptr;
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlayNormal));
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlayJoystick));
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlaySwipe, false));
        normal = u.mainMenus[0].get();
        joystick = u.mainMenus[1].get();
        swipe = u.mainMenus[2].get();
    });
    // Initialization chooses and shows or hides nothing.
    EXPECT_EQ(ui->ActiveElement(UIElementType::MainMenu), normal);
    EXPECT_TRUE(Visible(normal));
    EXPECT_TRUE(Visible(joystick));
    EXPECT_FALSE(Visible(swipe));

    ui->SetMainMenuType(MainMenuType::TapToPlaySwipe);
    EXPECT_EQ(ui->GetMainMenuType(), MainMenuType::TapToPlaySwipe);
    EXPECT_EQ(ui->ActiveElement(UIElementType::MainMenu), swipe);
    EXPECT_FALSE(Visible(normal)) << "the menu it replaces is hidden";
    EXPECT_FALSE(Visible(swipe)) << "the new one is not shown";
    EXPECT_TRUE(Visible(joystick)) << "other variants are left alone";

    ui->Show(UIElementType::MainMenu);
    EXPECT_TRUE(Visible(swipe));
    EXPECT_TRUE(swipe->IsShowing());
    EXPECT_TRUE(swipe->animator->IsEnabled());
}

TEST_F(HyperCasualUITest, AVariantNoElementHasChangesTheSettingOnlyAndTheCurrentValueChangesNothing) {
    MainMenu* normal = nullptr;
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlayNormal));
        normal = u.mainMenus[0].get();
    });
    ui->SetMainMenuType(MainMenuType::TapToPlayJoystick);
    EXPECT_EQ(ui->GetMainMenuType(), MainMenuType::TapToPlayJoystick);
    EXPECT_EQ(ui->ActiveElement(UIElementType::MainMenu), normal);
    EXPECT_TRUE(Visible(normal));

    // The setting already holds the value: nothing happens, though the type has no entry.
    EXPECT_EQ(ui->ActiveElement(UIElementType::Tutorial), nullptr);
    ui->SetTutorialType(TutorialType::Hold);
    EXPECT_EQ(ui->ActiveElement(UIElementType::Tutorial), nullptr);
}

TEST_F(HyperCasualUITest, AStagedBarIsChosenByTheSetterButNotAtInitialization) {
    StagedProgressBar* staged = nullptr;
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.progressBarType = ProgressBarType::StagedBar;
        u.stagedProgressBars.push_back(MakeStagedBar(5, 0.05f));
        staged = u.stagedProgressBars[0].get();
    });
    EXPECT_EQ(ui->ActiveElement(UIElementType::ProgressBar), nullptr);
    ui->SetProgressBarType(ProgressBarType::BarOnly);
    ui->SetProgressBarType(ProgressBarType::StagedBar);
    EXPECT_EQ(ui->ActiveElement(UIElementType::ProgressBar), staged);
}

// Every kind, authored visible: HideAll hides them all, and Show(type) brings back the active one of
// each registered type. Feedbacks and the fade are never registered.
TEST_F(HyperCasualUITest, EveryKindIsShownByItsTypeAndHiddenByHideAll) {
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.fadeImage = MakeFade(0.0f, true);
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlayNormal));
        u.winPanels.push_back(MakeWinPanel(WinPanelType::Basic));
        u.losePanels.push_back(MakeLosePanel());
        u.levelEndPanels.push_back(MakeLevelEndPanel(LevelEndPanelType::ButtonBash));
        u.progressBars.push_back(MakeProgressBar(ProgressBarType::BarOnly));
        u.stagedProgressBars.push_back(MakeStagedBar(3, 0.05f));
        u.coinCounters.push_back(MakeCoinCounter(CoinCounterType::Type1));
        u.feedbacks.push_back(MakeFeedback(FeedbackType::PositiveFeedback1, true));
        u.tutorials.push_back(MakeTutorial(TutorialType::Hold));
        u.restartButtons.push_back(MakeRestartButton(RestartButtonType::Type1));
    });
    ASSERT_EQ(ui->AllUIs().size(), 11u);
    EXPECT_EQ(ui->AllUIs().front(), ui->GetFadeImage());
    ui->HideAll();
    for (const UIElement* element : ui->AllUIs()) {
        EXPECT_FALSE(Visible(element)) << NameOf(element->ElementType());
        EXPECT_FALSE(element->IsShowing());
        EXPECT_TRUE(element->Initialized());
    }
    EXPECT_FALSE(ui->mainMenus[0]->animator->IsEnabled());
    EXPECT_FALSE(ui->feedbacks[0]->animator->IsEnabled());

    const struct {
        UIElementType type;
        UIElement* element;
    } registered[] = {
        {UIElementType::MainMenu, ui->mainMenus[0].get()},
        {UIElementType::WinPanel, ui->winPanels[0].get()},
        {UIElementType::LosePanel, ui->losePanels[0].get()},
        {UIElementType::LevelEndPanel, ui->levelEndPanels[0].get()},
        {UIElementType::ProgressBar, ui->progressBars[0].get()},
        {UIElementType::CoinCounter, ui->coinCounters[0].get()},
        {UIElementType::Tutorial, ui->tutorials[0].get()},
        {UIElementType::RestartButton, ui->restartButtons[0].get()},
    };
    for (const auto& entry : registered) {
        ui->Show(entry.type);
        EXPECT_TRUE(Visible(entry.element)) << NameOf(entry.type);
        EXPECT_EQ(entry.element->ElementType(), entry.type) << "each kind sets its own type";
    }
    EXPECT_EQ(ui->stagedProgressBars[0]->ElementType(), UIElementType::ProgressBar);
    EXPECT_FALSE(Visible(ui->stagedProgressBars[0].get())) << "not the active progress bar";

    ui->Show(UIElementType::FadeImage);
    ui->Show(UIElementType::Feedback);
    EXPECT_FALSE(Visible(ui->GetFadeImage()));
    EXPECT_FALSE(Visible(ui->feedbacks[0].get()));
    ui->ShowFeedback(FeedbackType::PositiveFeedback1);
    EXPECT_TRUE(Visible(ui->feedbacks[0].get()));
    EXPECT_TRUE(ui->feedbacks[0]->animator->IsEnabled());
    ui->ShowFeedback(FeedbackType::NegativeFeedback3); // none of that type: nothing
    ui->HideAllFeedbacks();
    EXPECT_FALSE(Visible(ui->feedbacks[0].get()));
}

TEST_F(HyperCasualUITest, TimedShowsAndHidesCountGameTime) {
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.winPanels.push_back(MakeWinPanel(WinPanelType::Basic, false));
        u.feedbacks.push_back(MakeFeedback(FeedbackType::PositiveFeedback2));
    });
    WinPanel* win = ui->winPanels[0].get();
    Feedback* feedback = ui->feedbacks[0].get();

    ui->ShowAfterSeconds(UIElementType::WinPanel, 1.0f);
    ui->ShowFeedbackForSeconds(FeedbackType::PositiveFeedback2, 0.5f);
    EXPECT_TRUE(Visible(feedback));
    StepSeconds(0.45);
    EXPECT_FALSE(Visible(win));
    EXPECT_TRUE(Visible(feedback));
    StepSeconds(0.1);
    EXPECT_FALSE(Visible(feedback));

    // Frozen time holds a timed show.
    Time::SetTimeScale(0.0f);
    StepSeconds(1.0);
    EXPECT_FALSE(Visible(win));
    Time::SetTimeScale(1.0f);
    StepSeconds(0.5);
    EXPECT_TRUE(Visible(win));

    // Two timed hides on one feedback: each hides it when its own time is up; 0 hides at once.
    feedback->ShowForSeconds(0.2f);
    feedback->ShowForSeconds(0.6f);
    StepSeconds(0.25);
    EXPECT_FALSE(Visible(feedback));
    feedback->Show();
    StepSeconds(0.4);
    EXPECT_FALSE(Visible(feedback));
    feedback->Show();
    feedback->HideAfterSeconds(0.0f);
    EXPECT_FALSE(Visible(feedback));

    EXPECT_THROW(ui->ShowAfterSeconds(UIElementType::LosePanel, 1.0f), std::out_of_range);
}

// Taps through the event system: each button raises its shared event exactly once, and what was bound
// to the button's own list before initialization is dropped.
TEST_F(HyperCasualUITest, ButtonClicksReachTheSharedClickEventsOnce) {
    int ownListener = 0;
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlayNormal));
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlaySwipe, false));
        u.mainMenus[0]->startButton->OnClick().AddListener([&] { ++ownListener; });
        u.winPanels.push_back(MakeWinPanel(WinPanelType::Basic, false));
        u.losePanels.push_back(MakeLosePanel(false));
        u.restartButtons.push_back(MakeRestartButton(RestartButtonType::Type1, false));
        u.levelEndPanels.push_back(MakeLevelEndPanel(LevelEndPanelType::ButtonHold, false));
    });
    int start = 0, next = 0, restart = 0, skip = 0, utility = 0, down = 0, up = 0;
    ui->startButtonClicked.AddListener([&] { ++start; });
    ui->nextLevelButtonClicked.AddListener([&] { ++next; });
    ui->restartButtonClicked.AddListener([&] { ++restart; });
    ui->skipLevelButtonClicked.AddListener([&] { ++skip; });
    ui->levelEndUtilityButtonClicked.AddListener([&] { ++utility; });
    ui->levelEndUtilityButtonDown.AddListener([&] { ++down; });
    ui->levelEndUtilityButtonUp.AddListener([&] { ++up; });

    Tap(ScreenCenter(ui->mainMenus[0]->startButton.Get()));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(ownListener, 0);
    // Another variant's start button raises the same event.
    ui->mainMenus[0]->Hide();
    ui->mainMenus[1]->Show();
    Tap(ScreenCenter(ui->mainMenus[1]->startButton.Get()));
    EXPECT_EQ(start, 2);
    ui->mainMenus[1]->Hide();

    ui->winPanels[0]->Show();
    Tap(ScreenCenter(ui->winPanels[0]->nextLevelButton.Get()));
    ui->winPanels[0]->Hide();
    ui->losePanels[0]->Show();
    Tap(ScreenCenter(ui->losePanels[0]->restartButton.Get()));
    Tap(ScreenCenter(ui->losePanels[0]->skipLvlButton.Get()));
    ui->losePanels[0]->Hide();
    ui->restartButtons[0]->Show();
    Tap(ScreenCenter(ui->restartButtons[0]->restartButton.Get()));
    ui->restartButtons[0]->Hide();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(restart, 2) << "the lose panel's and the restart element's buttons share one event";
    EXPECT_EQ(skip, 1);

    ui->levelEndPanels[0]->Show();
    const Vector2 utilityAt = ScreenCenter(ui->levelEndPanels[0]->FinishUtilityButton());
    FingerDown(utilityAt);
    Step();
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 0);
    Step(10); // held
    EXPECT_EQ(down, 1);
    FingerUp(utilityAt);
    Step();
    EXPECT_EQ(up, 1);
    EXPECT_EQ(utility, 1);
    EXPECT_EQ(start, 2);
}

// Empty entries in the lists are reported once, at initialization, and every operation skips them.
TEST_F(HyperCasualUITest, EmptyEntriesInTheListsAreReportedOnceAndSkipped) {
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.mainMenus.push_back(nullptr);
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlayNormal));
        u.winPanels.push_back(nullptr);
        u.progressBars.push_back(nullptr);
        u.stagedProgressBars.push_back(nullptr);
        u.coinCounters.push_back(nullptr);
        u.coinCounters.push_back(MakeCoinCounter(CoinCounterType::Type1));
        u.feedbacks.push_back(nullptr);
        u.tutorials.push_back(nullptr);
        u.restartButtons.push_back(nullptr);
        u.losePanels.push_back(nullptr);
        u.levelEndPanels.push_back(nullptr);
    });
    EXPECT_EQ(log.Count(LogLevel::Warning, "HyperCasualUI: mainMenus[0] is empty; it is left out"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "HyperCasualUI: coinCounters[0] is empty; it is left out"), 1);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 10);
    EXPECT_EQ(ui->ActiveElement(UIElementType::MainMenu), ui->mainMenus[1].get());

    ui->HideAll();
    ui->SetProgressAmount(0.5f);
    ui->UpdateLevelText(3);
    ui->UpdateLevelText("Castle");
    ui->UpdateNextLevelText(4);
    ui->UpdateWinMenu(10, 2.0f, 3);
    ui->SetInLevelCoinAmount(5);
    ui->ApplyCoinAmount();
    ui->HideAllFeedbacks();
    ui->SetMainMenuType(MainMenuType::TapToPlaySwipe);
    ui->SetMainMenuType(MainMenuType::TapToPlayNormal);
    EXPECT_EQ(ui->coinCounters[1]->CoinAmount(), 5);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 10) << "reported once";
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// The feedbacks are kept by type; a second of a type is reported and left out, and the rest of the
// initialization (the active elements) still takes place.
TEST_F(HyperCasualUITest, TheFirstFeedbackOfATypeWinsAndTheSecondIsReported) {
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.feedbacks.push_back(MakeFeedback(FeedbackType::PositiveFeedback3));
        u.feedbacks.push_back(MakeFeedback(FeedbackType::PositiveFeedback3));
        u.feedbacks.push_back(MakeFeedback(FeedbackType::NegativeFeedback1));
        u.mainMenus.push_back(MakeMainMenu(MainMenuType::TapToPlayNormal));
    });
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "HyperCasualUI: feedbacks[1] has the feedback type PositiveFeedback3 of "
                        "an earlier feedback; the earlier one is kept"),
              1);
    ASSERT_EQ(ui->FeedbackDictionary.size(), 2u);
    EXPECT_EQ(ui->FeedbackDictionary.at(FeedbackType::PositiveFeedback3), ui->feedbacks[0].get());
    ui->ShowFeedback(FeedbackType::PositiveFeedback3);
    EXPECT_TRUE(Visible(ui->feedbacks[0].get()));
    EXPECT_FALSE(Visible(ui->feedbacks[1].get()));
    EXPECT_EQ(ui->ActiveElement(UIElementType::MainMenu), ui->mainMenus[0].get());
}

// A star version plays the state for clamp(n, 1, 3) - 1; it is played again when the panel is shown,
// since showing restarts the animator. A basic panel keeps no star state.
TEST_F(HyperCasualUITest, TheStarCountSelectsTheStarStateOfAWinPanelWithStars) {
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.winPanels.push_back(MakeWinPanel(WinPanelType::Basic, false));
        u.winPanels.push_back(MakeWinPanel(WinPanelType::WithStars, false));
    });
    WinPanel* basic = ui->winPanels[0].get();
    WinPanel* stars = ui->winPanels[1].get();
    const auto playing = [](WinPanel* panel, const char* state) {
        return panel->animator->GetCurrentAnimatorStateInfo().IsName(state);
    };
    const struct {
        int starCount;
        const char* state;
    } cases[] = {{-4, "Win Screen 1 Star"}, {0, "Win Screen 1 Star"}, {1, "Win Screen 1 Star"},
                 {2, "Win Screen 2 Star"},  {3, "Win Screen 3 Star"}, {9, "Win Screen 3 Star"}};
    for (const auto& c : cases) {
        ui->HideAll();
        Step();
        ui->UpdateWinMenu(100, 2.0f, c.starCount);
        stars->Show();
        basic->Show();
        Step();
        EXPECT_TRUE(playing(stars, c.state)) << c.starCount;
        EXPECT_TRUE(playing(basic, "Idle")) << c.starCount;
        EXPECT_EQ(basic->StarState(), -1);
    }
    // While shown, a new count plays at once.
    ui->UpdateWinMenu("many", "x3", 2);
    Step();
    EXPECT_TRUE(playing(stars, "Win Screen 2 Star"));
    EXPECT_EQ(stars->totalValueText->text, "many");
    EXPECT_EQ(WinPanel::StarCount()[2], Animator::StringToHash("Win Screen 3 Star"));
}

TEST_F(HyperCasualUITest, TheCelebrationTurnsTheParticleCameraOnAndOff) {
    GameObject* particleCamera = Create("ParticleCamera", nullptr, false);
    auto* particles = Create("Confetti")->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    HyperCasualUI* ui = MakeFramework([&](HyperCasualUI& u) {
        u.particleCamera = particleCamera;
        u.finishParticle = particles;
    });
    ui->PlayFinishParticle();
    EXPECT_TRUE(particleCamera->IsActiveSelf());
    EXPECT_TRUE(particles->IsPlaying());
    ui->StopFinishParticle();
    EXPECT_FALSE(particleCamera->IsActiveSelf());
    EXPECT_FALSE(particles->IsEmitting());
}

} // namespace
} // namespace Tallowmere::Testing
