// The screens sample played through its buttons: the deck shows every element kind, "Variant" goes
// through every authored variant, the elements' own buttons are answered through the framework's shared
// events, and the counters follow the saved coin balance. Its content passes the content check.

#include "ScreensFixture.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::UI;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace Tallowmere::Testing {
namespace {

class ScreensSampleTest : public ScreensFixture {};

TEST_F(ScreensSampleTest, ItsContentPassesTheContentCheck) {
    const ContentCheckReport report = CheckContent(std::make_shared<DiskContentFiles>(ContentRoot()));
    for (const ContentIssue& issue : report.issues)
        EXPECT_FALSE(issue.file.starts_with("samples/screens/")) << issue.ToString();
}

TEST_F(ScreensSampleTest, ItOpensOnTheStartMenuWithTheTopOfTheScreenShown) {
    Build();
    EXPECT_TRUE(Visible(Active<MainMenu>(UIElementType::MainMenu)));
    EXPECT_TRUE(Visible(Active<ProgressBar>(UIElementType::ProgressBar)));
    EXPECT_TRUE(Visible(Active<CoinCounter>(UIElementType::CoinCounter)));
    EXPECT_TRUE(Visible(Active<RestartButton>(UIElementType::RestartButton)));
    EXPECT_FALSE(Visible(ui->winPanels[0].get()));
    EXPECT_EQ(ui->GetProgressBarType(), ProgressBarType::BarWithLevelText);
    EXPECT_EQ(ui->progressBars[2]->currentLvlText->text, "Day 1");
    EXPECT_EQ(ui->progressBars[2]->nextLvlText->text, "Day 2");
    EXPECT_THAT(Caption(), StartsWith("Main menu"));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// Each deck button brings its kind on screen, the stage holding one panel at a time.
TEST_F(ScreensSampleTest, EveryDeckButtonShowsItsKind) {
    Build();
    const struct {
        const char* button;
        UIElementType type;
        const char* caption;
    } cases[] = {
        {"ShowWinPanel", UIElementType::WinPanel, "Win panel"},
        {"ShowLosePanel", UIElementType::LosePanel, "Lose panel"},
        {"ShowLevelEndPanel", UIElementType::LevelEndPanel, "Level-end panel"},
        {"ShowTutorial", UIElementType::Tutorial, "Tutorial"},
        {"ShowMainMenu", UIElementType::MainMenu, "Main menu"},
        {"AddProgress", UIElementType::ProgressBar, "Progress bar"},
        {"AddCoins", UIElementType::CoinCounter, "Coin counter"},
        {"ShowRestartButton", UIElementType::RestartButton, "Restart button"},
    };
    const UIElementType stage[] = {UIElementType::MainMenu, UIElementType::WinPanel, UIElementType::LosePanel,
                                   UIElementType::LevelEndPanel, UIElementType::Tutorial};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Press(c.button);
        EXPECT_TRUE(Visible(ui->ActiveElement(c.type)));
        EXPECT_THAT(Caption(), StartsWith(c.caption));
        int panels = 0;
        for (UIElementType type : stage)
            panels += Visible(ui->ActiveElement(type)) ? 1 : 0;
        EXPECT_LE(panels, 1);
    }

    Press("ShowNextFeedback");
    EXPECT_TRUE(Visible(ui->FeedbackDictionary.at(FeedbackType::PositiveFeedback1)));
    Press("ShowNextFeedback");
    EXPECT_FALSE(Visible(ui->FeedbackDictionary.at(FeedbackType::PositiveFeedback1)));
    EXPECT_TRUE(Visible(ui->FeedbackDictionary.at(FeedbackType::PositiveFeedback2)));
    StepSeconds(1.6);
    EXPECT_FALSE(Visible(ui->FeedbackDictionary.at(FeedbackType::PositiveFeedback2))) << "shown for 1.5 s";

    Press("Fade");
    EXPECT_TRUE(Visible(ui->GetFadeImage()));
    StepSeconds(1.1);
    EXPECT_FALSE(Visible(ui->GetFadeImage()));
    EXPECT_EQ(log.Count(LogLevel::Info, "Faded"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Appeared"), 1);

    Press("HideEverything");
    for (const UIElement* element : ui->AllUIs())
        EXPECT_FALSE(Visible(element)) << NameOf(element->ElementType());
}

// "Variant" after a kind goes through that kind's authored variants, the one shown replacing the last.
TEST_F(ScreensSampleTest, VariantGoesThroughEveryAuthoredVariantOfTheKindShown) {
    Build();
    const struct {
        const char* button;
        UIElementType type;
        int variants;
    } kinds[] = {
        {"ShowMainMenu", UIElementType::MainMenu, 3},
        {"ShowWinPanel", UIElementType::WinPanel, 2},
        {"ShowLevelEndPanel", UIElementType::LevelEndPanel, 2},
        {"AddProgress", UIElementType::ProgressBar, 4},
        {"AddCoins", UIElementType::CoinCounter, 4},
        {"ShowTutorial", UIElementType::Tutorial, 5},
        {"ShowRestartButton", UIElementType::RestartButton, 2},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.button);
        Press(kind.button);
        std::vector<const UIElement*> seen{ui->ActiveElement(kind.type)};
        for (int i = 1; i < kind.variants; ++i) {
            const UIElement* before = ui->ActiveElement(kind.type);
            Press("NextVariant");
            const UIElement* now = ui->ActiveElement(kind.type);
            EXPECT_NE(now, before);
            EXPECT_TRUE(Visible(now));
            EXPECT_FALSE(Visible(before));
            seen.push_back(now);
        }
        Press("NextVariant");
        EXPECT_EQ(ui->ActiveElement(kind.type), seen.front()) << "round to the first";
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST_F(ScreensSampleTest, TheElementButtonsAreAnsweredThroughTheSharedEvents) {
    Build();
    TapButton(Active<MainMenu>(UIElementType::MainMenu)->startButton.Get());
    EXPECT_EQ(log.Count(LogLevel::Info, "StartButtonClicked"), 1);
    EXPECT_FALSE(Visible(ui->ActiveElement(UIElementType::MainMenu)));
    EXPECT_TRUE(Visible(ui->FeedbackDictionary.at(FeedbackType::NeutralFeedback)));

    Press("ShowLosePanel");
    TapButton(Active<LosePanel>(UIElementType::LosePanel)->restartButton.Get());
    EXPECT_EQ(log.Count(LogLevel::Info, "RestartButtonClicked"), 1);
    EXPECT_FALSE(Visible(ui->ActiveElement(UIElementType::LosePanel)));

    Press("ShowLosePanel");
    TapButton(Active<LosePanel>(UIElementType::LosePanel)->skipLvlButton.Get());
    EXPECT_EQ(log.Count(LogLevel::Info, "SkipButtonClicked"), 1);
    EXPECT_EQ(demo->Level(), 2);
    EXPECT_EQ(ui->progressBars[2]->currentLvlText->text, "Day 2");

    TapButton(Active<RestartButton>(UIElementType::RestartButton)->restartButton.Get());
    EXPECT_EQ(log.Count(LogLevel::Info, "RestartButtonClicked"), 2);

    Press("ShowWinPanel");
    TapButton(Active<WinPanel>(UIElementType::WinPanel)->nextLevelButton.Get());
    EXPECT_EQ(log.Count(LogLevel::Info, "NextButtonClicked"), 1);
    EXPECT_EQ(demo->Level(), 3);
    EXPECT_FALSE(Visible(ui->ActiveElement(UIElementType::WinPanel)));
}

// The bash variant fills a step per tap, the hold variant while held; a full bar brings the win panel.
TEST_F(ScreensSampleTest, TheLevelEndPanelFillsByBashingOrHolding) {
    Build();
    Press("ShowLevelEndPanel");
    auto* bash = Active<LevelEndPanel>(UIElementType::LevelEndPanel);
    ASSERT_EQ(bash->Variant(), LevelEndPanelType::ButtonBash);
    const Vector2 bashAt = ScreenCenter(bash->FinishUtilityButton());
    for (int i = 0; i < 7; ++i)
        Tap(bashAt);
    EXPECT_NEAR(bash->FillAmount(), 7 * 0.125f, 1e-5f);
    EXPECT_FALSE(Visible(ui->ActiveElement(UIElementType::WinPanel)));
    Tap(bashAt);
    EXPECT_TRUE(Visible(ui->ActiveElement(UIElementType::WinPanel)));
    EXPECT_EQ(log.Count(LogLevel::Info, "LevelEndUtilityButton Clicked"), 8);

    Press("ShowLevelEndPanel");
    Press("NextVariant");
    auto* hold = Active<LevelEndPanel>(UIElementType::LevelEndPanel);
    ASSERT_EQ(hold->Variant(), LevelEndPanelType::ButtonHold);
    const Vector2 holdAt = ScreenCenter(hold->FinishUtilityButton());
    FingerDown(holdAt);
    StepSeconds(1.0);
    EXPECT_NEAR(hold->FillAmount(), 0.5f, 0.03f);
    FingerUp(holdAt);
    Step();
    StepSeconds(0.5);
    EXPECT_NEAR(hold->FillAmount(), 0.5f, 0.03f) << "released, it stops filling";
    FingerDown(holdAt);
    StepSeconds(1.1);
    EXPECT_TRUE(Visible(ui->ActiveElement(UIElementType::WinPanel)));
    FingerUp(holdAt);
    Step();
    EXPECT_EQ(log.Count(LogLevel::Info, "LevelEndUtilityButton Down"), 10);
    // The last release comes after the full bar hid the panel: a hidden button hears no release.
    EXPECT_EQ(log.Count(LogLevel::Info, "LevelEndUtilityButton Up"), 9);
}

// The counters show the balance saved under "coinAmount" (the hammer game's) and the coins of the day;
// the win panel's next button banks them.
TEST_F(ScreensSampleTest, TheCountersFollowTheSavedBalance) {
    PlayerPrefs::SetInt("coinAmount", 75);
    Build();
    auto* counter = Active<CoinCounter>(UIElementType::CoinCounter);
    EXPECT_EQ(counter->coinAmountText->text, "75");
    Press("AddCoins");
    Press("AddCoins");
    EXPECT_EQ(counter->coinAmountText->text, "95");
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 75);

    Press("ShowWinPanel");
    EXPECT_EQ(Active<WinPanel>(UIElementType::WinPanel)->totalValueText->text, "20");
    EXPECT_EQ(Active<WinPanel>(UIElementType::WinPanel)->claimValueText->text, "x2");
    TapButton(Active<WinPanel>(UIElementType::WinPanel)->nextLevelButton.Get());
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 95);
    EXPECT_EQ(counter->coinAmountText->text, "95");
    EXPECT_EQ(ui->InLevelCoinAmount(), 0);
}

} // namespace
} // namespace Tallowmere::Testing
