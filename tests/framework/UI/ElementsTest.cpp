// The element kinds on their own: the staged bar's zones, the plain bar's level texts, the coin
// counter's triggers, the win panel's texts (locale-free), the tutorial's steps, the image changer and
// the button that tells its press and release.

#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>

using namespace Tallowmere::Engine;
using namespace Tallowmere::UI;

namespace Tallowmere::Testing {
namespace {

class ElementsTest : public ScreenFixture {};

TEST_F(ElementsTest, TheStagedBarFillsTheZoneOfTheLevelAndMarksTheZonesReached) {
    auto bar = MakeStagedBar(5, 0.05f);
    ASSERT_EQ(bar->deadZoneCount, 4);
    bar->Initialize();
    EXPECT_FLOAT_EQ(bar->LiveZoneWidth(), 0.16f);

    const struct {
        int level;
        int zone;
        float amount;
        float fill;
    } cases[] = {
        {7, 2, 0.5f, 0.5f},   // 0.08 + (0.16 + 0.05) x 2
        {5, 0, 0.0f, 0.0f},   // a new cycle starts at the first zone
        {5, 0, 1.0f, 0.16f},  // a level fills its zone
        {9, 4, 1.0f, 1.0f},   // the last zone ends the bar
        {-3, -3, 0.0f, 0.0f}, // the remainder keeps the level's sign (the image keeps the fill at 0)
    };
    for (const auto& c : cases) {
        bar->SetCurrentLvlText(c.level);
        bar->UpdateProgress(c.amount);
        EXPECT_EQ(bar->CurrentLevel(), c.zone) << c.level;
        EXPECT_NEAR(bar->fillBar->FillAmount(), c.fill, 1e-5f) << c.level;
        for (size_t i = 0; i < bar->imageChangers.size(); ++i) {
            const bool reached = c.zone >= static_cast<int>(i);
            EXPECT_EQ(bar->imageChangers[i]->target->color, reached ? kReached : kUnreached)
                << "level " << c.level << ", changer " << i;
        }
    }

    // A repeat count of 0 keeps the level as it is.
    bar->levelRepeatCount = 0;
    bar->SetCurrentLvlText(3);
    EXPECT_EQ(bar->CurrentLevel(), 3);

    // The text forms are not supported: a warning, nothing changed.
    bar->SetCurrentLvlText(std::string("Castle"));
    bar->SetNextLvlText(4);
    bar->SetNextLvlText(std::string("Keep"));
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "Set Level Text with string is not supported in staged progress bar!!!"),
        1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Set Next Level Text is not supported in staged progress bar!!!"),
              2);
    EXPECT_EQ(bar->CurrentLevel(), 3);
}

// No live zone would divide by zero: the bar says so once when initialized and stays empty.
TEST_F(ElementsTest, AStagedBarWithoutLiveZonesIsReportedAndStaysEmpty) {
    for (int zones : {0, -2}) {
        log.Clear();
        auto bar = MakeStagedBar(zones, 0.05f);
        bar->fillBar->SetFillAmount(0.6f);
        bar->Initialize();
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << zones;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no live zone to fill and stays empty"));
        EXPECT_EQ(bar->LiveZoneWidth(), 0.0f);
        bar->SetCurrentLvlText(2);
        bar->UpdateProgress(0.5f);
        EXPECT_EQ(bar->fillBar->FillAmount(), 0.0f) << zones;
    }
}

TEST_F(ElementsTest, APlainBarShowsTheDayAndTheNextDayAndTheFillAsGiven) {
    auto bar = MakeProgressBar(ProgressBarType::BarWithLevelText);
    bar->Initialize();
    bar->SetCurrentLvlText(9);
    EXPECT_EQ(bar->currentLvlText->text, "Day 9");
    EXPECT_EQ(bar->nextLvlText->text, "Day 10");
    bar->SetCurrentLvlText(std::string("Castle"));
    bar->SetNextLvlText(std::string("Keep"));
    EXPECT_EQ(bar->currentLvlText->text, "Castle");
    EXPECT_EQ(bar->nextLvlText->text, "Keep");
    bar->UpdateProgress(0.25f);
    EXPECT_FLOAT_EQ(bar->fillBar->FillAmount(), 0.25f);
    bar->UpdateProgress(1.3f);
    EXPECT_FLOAT_EQ(bar->fillBar->FillAmount(), 1.0f) << "the image keeps its fill within 0..1";

    // Without labels or a fill image nothing is written and nothing fails.
    ProgressBar bare;
    bare.Initialize();
    bare.SetCurrentLvlText(3);
    bare.UpdateProgress(0.5f);
}

TEST_F(ElementsTest, TheCoinCounterFiresIncreaseOrDecreaseAndAlwaysShowsTheAmount) {
    auto counter = MakeCoinCounter(CoinCounterType::Type2);
    counter->Initialize();
    Animator* animator = counter->animator.Get();
    counter->SetCoinAmount(10);
    animator->ResetTrigger(CoinCounter::OnCoinIncreased());

    const struct {
        int to;
        bool increased;
        bool decreased;
    } cases[] = {{10, true, false}, {9, false, true}, {25, true, false}};
    for (const auto& c : cases) {
        counter->SetCoinAmount(c.to);
        EXPECT_EQ(animator->GetBool(CoinCounter::OnCoinIncreased()), c.increased) << c.to;
        EXPECT_EQ(animator->GetBool(CoinCounter::OnCoinDecreased()), c.decreased) << c.to;
        EXPECT_EQ(counter->coinAmountText->text, std::to_string(c.to));
        animator->ResetTrigger(CoinCounter::OnCoinIncreased());
        animator->ResetTrigger(CoinCounter::OnCoinDecreased());
    }

    // Hidden, it only updates the text.
    counter->Hide();
    counter->SetCoinAmount(3);
    EXPECT_EQ(counter->coinAmountText->text, "3");
    EXPECT_EQ(counter->CoinAmount(), 3);
    counter->Show();
    EXPECT_FALSE(animator->GetBool(CoinCounter::OnCoinDecreased()));
}

// A decimal comma in the program's locale must not reach the texts.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(ElementsTest, TheWinPanelWritesTheClaimAndTheTotalWithoutTheLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    auto panel = MakeWinPanel(WinPanelType::Basic);
    panel->Initialize();
    panel->Update(120, 1.5f);
    EXPECT_EQ(panel->claimValueText->text, "x1.5");
    EXPECT_EQ(panel->totalValueText->text, "120");
    panel->Update(12000, 2.0f);
    EXPECT_EQ(panel->claimValueText->text, "x2");
    EXPECT_EQ(panel->totalValueText->text, "12000");
    std::locale::global(previous);

    panel->Update("lots", "double");
    EXPECT_EQ(panel->totalValueText->text, "lots");
    EXPECT_EQ(panel->claimValueText->text, "double");
    panel->SetWinText("Well played");
    EXPECT_EQ(panel->winText->text, "Well played");

    // Without a claim label only the total changes.
    panel->claimValueText = nullptr;
    panel->Update(7, 3.0f);
    EXPECT_EQ(panel->totalValueText->text, "7");

    panel->Hide();
    panel->Show(50, 2);
    EXPECT_TRUE(Visible(panel.get()));
    EXPECT_EQ(panel->totalValueText->text, "50");
    EXPECT_FALSE(panel->IsStarVersion());
    EXPECT_TRUE(MakeWinPanel(WinPanelType::WithStars)->IsStarVersion());
}

TEST_F(ElementsTest, TheTutorialStepsOnlyThroughTriggersItsAnimatorHas) {
    auto tutorial = MakeTutorial(TutorialType::Swipe);
    tutorial->Initialize();
    tutorial->OnSequence(1);
    EXPECT_TRUE(tutorial->animator->GetBool("OnSequence1"));
    log.Clear();
    tutorial->OnSequence(2);
    EXPECT_TRUE(log.entries.empty()) << "a missing step is quiet";
    tutorial->animator = nullptr;
    tutorial->OnSequence(0);
}

TEST_F(ElementsTest, TheImageChangerTakesTheNearestEntryAndSaysWhenItHasNone) {
    UIImage* image = UIFactory::CreateImage("Mark", canvas->transform());
    auto* changer = image->gameObject()->AddComponent<ImageChanger>();
    changer->target = image;
    changer->changeImage = true;
    changer->changeColor = true;
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto c = std::make_shared<Sprite>();
    changer->sprites = {a, b, c};
    changer->colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};

    changer->ChangeTo(7);
    EXPECT_EQ(image->sprite.get(), c.get());
    EXPECT_EQ(image->color, Color(0, 1, 0, 1));
    changer->ChangeTo(-1);
    EXPECT_EQ(image->sprite.get(), a.get());
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));

    changer->sprites.clear();
    changer->colors.clear();
    changer->ChangeTo(1);
    EXPECT_EQ(image->sprite.get(), a.get());
    EXPECT_EQ(log.Count(LogLevel::Info, "No sprites available"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "No color available"), 1);
}

TEST_F(ElementsTest, AButtonWithEventsTellsPressAndReleaseForThePrimaryPointerOnly) {
    auto panel = MakeLevelEndPanel(LevelEndPanelType::ButtonHold);
    panel->Initialize();
    EXPECT_EQ(panel->FillAmount(), 0.0f) << "initialization empties the fill bar";
    ButtonWithEvents* button = panel->FinishUtilityButton();
    int down = 0, up = 0, enter = 0, exit = 0, clicks = 0;
    button->onPointerDown.AddListener([&] { ++down; });
    button->onPointerUp.AddListener([&] { ++up; });
    button->onPointerEnter.AddListener([&] { ++enter; });
    button->onPointerExit.AddListener([&] { ++exit; });
    button->OnClick().AddListener([&] { ++clicks; });
    const Vector2 at = ScreenCenter(button);

    MouseMove(at);
    Step();
    MouseButton(1, true); // the right button
    Step();
    MouseButton(1, false);
    Step();
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(down, 0);
    EXPECT_EQ(up, 0);
    EXPECT_EQ(clicks, 0);

    MouseButton(0, true);
    Step();
    EXPECT_EQ(down, 1);
    MouseButton(0, false);
    Step();
    EXPECT_EQ(up, 1);
    EXPECT_EQ(clicks, 1);
    MouseMove(at + Vector2(0, 400));
    Step();
    EXPECT_EQ(exit, 1);
}

TEST_F(ElementsTest, AButtonWithEventsTellsItsDrag) {
    auto panel = MakeLevelEndPanel(LevelEndPanelType::ButtonBash);
    ButtonWithEvents* button = panel->FinishUtilityButton();
    int begin = 0, drag = 0, end = 0;
    button->onBeginDrag.AddListener([&] { ++begin; });
    button->onDrag.AddListener([&] { ++drag; });
    button->onEndDrag.AddListener([&] { ++end; });
    const Vector2 at = ScreenCenter(button);
    FingerDown(at);
    Step();
    FingerMove(at + Vector2(40, 0));
    Step();
    FingerMove(at + Vector2(60, 0));
    Step();
    FingerUp(at + Vector2(60, 0));
    Step();
    EXPECT_EQ(begin, 1);
    EXPECT_EQ(drag, 2);
    EXPECT_EQ(end, 1);
}

} // namespace
} // namespace Tallowmere::Testing
