#include "samples/screens/ScreensDemo.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <iterator>

namespace Tallowmere::Samples {

using UI::UIElementType;

void ScreensDemo::Reflect(Engine::TypeBuilder<ScreensDemo>& t) {
    t.Field("caption", &ScreensDemo::caption);
    t.Field("feedbackOrder", &ScreensDemo::feedbackOrder);
    t.Field("startLevel", &ScreensDemo::startLevel);
    t.Field("coinsPerPress", &ScreensDemo::coinsPerPress);
    t.Field("progressPerPress", &ScreensDemo::progressPerPress);
    t.Field("bashFill", &ScreensDemo::bashFill);
    t.Field("holdFillPerSecond", &ScreensDemo::holdFillPerSecond);
    t.Field("feedbackSeconds", &ScreensDemo::feedbackSeconds);
    t.Field("fadeDuration", &ScreensDemo::fadeDuration);
    t.Field("claim", &ScreensDemo::claim);
    t.Method("ShowMainMenu", &ScreensDemo::ShowMainMenu);
    t.Method("ShowWinPanel", &ScreensDemo::ShowWinPanel);
    t.Method("ShowLosePanel", &ScreensDemo::ShowLosePanel);
    t.Method("ShowLevelEndPanel", &ScreensDemo::ShowLevelEndPanel);
    t.Method("AddProgress", &ScreensDemo::AddProgress);
    t.Method("AddCoins", &ScreensDemo::AddCoins);
    t.Method("ShowNextFeedback", &ScreensDemo::ShowNextFeedback);
    t.Method("ShowTutorial", &ScreensDemo::ShowTutorial);
    t.Method("ShowRestartButton", &ScreensDemo::ShowRestartButton);
    t.Method("Fade", &ScreensDemo::Fade);
    t.Method("NextVariant", &ScreensDemo::NextVariant);
    t.Method("HideEverything", &ScreensDemo::HideEverything);
}

namespace {

// The value after `value` in its enumeration, round to the first.
template <class E>
E NextOf(E value) {
    const auto& values = UI::EnumNames<E>::values;
    const size_t count = std::size(values);
    for (size_t i = 0; i < count; ++i)
        if (values[i].second == value) return values[(i + 1) % count].second;
    return values[0].second;
}

// "TapToPlaySwipe (variant 3 of 3)"
template <class E>
std::string VariantText(E value) {
    const auto& values = UI::EnumNames<E>::values;
    size_t index = 0;
    while (index < std::size(values) && values[index].second != value)
        ++index;
    return Engine::Text::Format("{0} (variant {1} of {2})", UI::NameOf(value), index + 1, std::size(values));
}

const char* KindName(UIElementType kind) {
    switch (kind) {
    case UIElementType::MainMenu:
        return "Main menu";
    case UIElementType::WinPanel:
        return "Win panel";
    case UIElementType::LosePanel:
        return "Lose panel";
    case UIElementType::LevelEndPanel:
        return "Level-end panel";
    case UIElementType::ProgressBar:
        return "Progress bar";
    case UIElementType::CoinCounter:
        return "Coin counter";
    case UIElementType::Feedback:
        return "Feedback";
    case UIElementType::Tutorial:
        return "Tutorial";
    case UIElementType::RestartButton:
        return "Restart button";
    case UIElementType::FadeImage:
        return "Fade";
    }
    return "Element";
}

template <class E>
E* Active(UI::HyperCasualUI& ui, UIElementType type) {
    return dynamic_cast<E*>(ui.ActiveElement(type));
}

} // namespace

UI::HyperCasualUI& ScreensDemo::Ui() const {
    // The framework is in the same scene and initializes at creation, before any first frame.
    return *UI::HyperCasualUI::I;
}

void ScreensDemo::Start() {
    UI::HyperCasualUI& ui = Ui();
    ui.startButtonClicked.AddListener(this, &ScreensDemo::OnStartClicked);
    ui.nextLevelButtonClicked.AddListener(this, &ScreensDemo::OnNextClicked);
    ui.restartButtonClicked.AddListener(this, &ScreensDemo::OnRestartClicked);
    ui.skipLevelButtonClicked.AddListener(this, &ScreensDemo::OnSkipClicked);
    ui.levelEndUtilityButtonClicked.AddListener(this, &ScreensDemo::OnUtilityClicked);
    ui.levelEndUtilityButtonDown.AddListener(this, &ScreensDemo::OnUtilityDown);
    ui.levelEndUtilityButtonUp.AddListener(this, &ScreensDemo::OnUtilityUp);

    m_level = startLevel;
    ui.HideAll();
    ui.UpdateLevelText(m_level);
    ui.SetProgressAmount(0.0f);
    // The counters show the saved balance from the start.
    ui.SetInLevelCoinAmount(0);
    ui.Show(UIElementType::ProgressBar);
    ui.Show(UIElementType::CoinCounter);
    ui.Show(UIElementType::RestartButton);
    ShowMainMenu();
}

void ScreensDemo::Update() {
    if (!m_holding) return;
    FillLevelEnd(holdFillPerSecond * Engine::Time::UnscaledDeltaTime());
}

// --- The deck
// -----------------------------------------------------------------------------------------------

void ScreensDemo::ShowMainMenu() {
    HideStage();
    Ui().Show(UIElementType::MainMenu);
    Select(UIElementType::MainMenu, VariantText(Ui().GetMainMenuType()) + "\nTap Start to play");
}

void ScreensDemo::ShowWinPanel() {
    UI::HyperCasualUI& ui = Ui();
    m_stars = m_stars % 3 + 1;
    for (const auto& panel : ui.winPanels)
        if (panel) panel->SetWinText(Engine::Text::Format("Day {0} cleared!", m_level));
    ui.UpdateWinMenu(ui.InLevelCoinAmount(), claim, m_stars);
    HideStage();
    ui.Show(UIElementType::WinPanel);
    ui.PlayFinishParticle();
    std::string detail = VariantText(ui.GetWinPanelType());
    if (ui.GetWinPanelType() == UI::WinPanelType::WithStars)
        detail += Engine::Text::Format(", {0} {1}", m_stars, m_stars == 1 ? "star" : "stars");
    Select(UIElementType::WinPanel, detail + "\nNext banks the coins");
}

void ScreensDemo::ShowLosePanel() {
    HideStage();
    Ui().Show(UIElementType::LosePanel);
    Select(UIElementType::LosePanel, VariantText(Ui().GetLosePanelType()) + "\nRetry or skip the day");
}

void ScreensDemo::ShowLevelEndPanel() {
    UI::HyperCasualUI& ui = Ui();
    HideStage();
    m_holding = false;
    if (auto* panel = Active<UI::LevelEndPanel>(ui, UIElementType::LevelEndPanel))
        if (panel->FillBar()) panel->FillBar()->SetFillAmount(0.0f);
    ui.Show(UIElementType::LevelEndPanel);
    const bool hold = ui.GetLevelEndPanelType() == UI::LevelEndPanelType::ButtonHold;
    Select(UIElementType::LevelEndPanel,
           VariantText(ui.GetLevelEndPanelType()) +
               (hold ? "\nHold the button to fill the bar" : "\nTap the button to fill the bar"));
}

void ScreensDemo::AddProgress() {
    UI::HyperCasualUI& ui = Ui();
    if (ui.ProgressAmount() >= 1.0f) {
        NextLevel();
    } else {
        ui.SetProgressAmount(std::min(1.0f, ui.ProgressAmount() + progressPerPress));
    }
    ui.Show(UIElementType::ProgressBar);
    Select(UIElementType::ProgressBar,
           VariantText(ui.GetProgressBarType()) +
               Engine::Text::Format("\nDay {0}, {1}% done", m_level,
                                    static_cast<int>(ui.ProgressAmount() * 100.0f + 0.5f)));
}

void ScreensDemo::AddCoins() {
    UI::HyperCasualUI& ui = Ui();
    ui.SetInLevelCoinAmount(ui.InLevelCoinAmount() + coinsPerPress);
    ui.Show(UIElementType::CoinCounter);
    Select(UIElementType::CoinCounter,
           VariantText(ui.GetCoinCounterType()) + Engine::Text::Format("\n{0} saved + {1} this day",
                                                                       ui.PersistantCoinAmount(),
                                                                       ui.InLevelCoinAmount()));
}

void ScreensDemo::ShowNextFeedback() {
    if (feedbackOrder.empty()) {
        Select(UIElementType::Feedback, "No feedbacks are listed");
        return;
    }
    const UI::FeedbackType type = feedbackOrder[m_nextFeedback % feedbackOrder.size()];
    ++m_nextFeedback;
    Ui().HideAllFeedbacks();
    Ui().ShowFeedbackForSeconds(type, feedbackSeconds);
    Select(UIElementType::Feedback,
           UI::NameOf(type) + Engine::Text::Format("\nShown for {0} s", feedbackSeconds));
}

void ScreensDemo::ShowTutorial() {
    UI::HyperCasualUI& ui = Ui();
    auto* tutorial = Active<UI::Tutorial>(ui, UIElementType::Tutorial);
    if (tutorial && tutorial->IsShowing() && m_kind == UIElementType::Tutorial) {
        // Shown already: the next step of the hint.
        tutorial->OnSequence(m_tutorialStep % 2);
        ++m_tutorialStep;
    } else {
        HideStage();
        m_tutorialStep = 0;
        ui.Show(UIElementType::Tutorial);
    }
    Select(UIElementType::Tutorial,
           VariantText(ui.GetTutorialType()) +
               (m_tutorialStep == 0 ? std::string("\nTap again for the next step")
                                    : Engine::Text::Format("\nStep {0} (OnSequence{1})", m_tutorialStep,
                                                           (m_tutorialStep - 1) % 2)));
}

void ScreensDemo::ShowRestartButton() {
    Ui().Show(UIElementType::RestartButton);
    Select(UIElementType::RestartButton, VariantText(Ui().GetRestartButtonType()) + "\nIt restarts the day");
}

void ScreensDemo::Fade() {
    Select(UIElementType::FadeImage, Engine::Text::Format("Fade and appear over {0} s", fadeDuration));
    Ui().FadeAndAppear(
        fadeDuration, [this] { Engine::Log::Info("Faded", this); },
        [this] { Engine::Log::Info("Appeared", this); });
}

void ScreensDemo::NextVariant() {
    UI::HyperCasualUI& ui = Ui();
    switch (m_kind) {
    case UIElementType::MainMenu:
        ui.SetMainMenuType(NextOf(ui.GetMainMenuType()));
        ShowMainMenu();
        break;
    case UIElementType::WinPanel:
        ui.SetWinPanelType(NextOf(ui.GetWinPanelType()));
        m_stars = 0;
        ShowWinPanel();
        break;
    case UIElementType::LosePanel:
        ui.SetLosePanelType(NextOf(ui.GetLosePanelType()));
        ShowLosePanel();
        break;
    case UIElementType::LevelEndPanel:
        ui.SetLevelEndPanelType(NextOf(ui.GetLevelEndPanelType()));
        ShowLevelEndPanel();
        break;
    case UIElementType::ProgressBar:
        ui.SetProgressBarType(NextOf(ui.GetProgressBarType()));
        // A staged bar shows its zones from the level number.
        ui.UpdateLevelText(m_level);
        ui.SetProgressAmount(ui.ProgressAmount());
        ui.Show(UIElementType::ProgressBar);
        Select(UIElementType::ProgressBar, VariantText(ui.GetProgressBarType()) + "\n+ Progress fills it");
        break;
    case UIElementType::CoinCounter:
        ui.SetCoinCounterType(NextOf(ui.GetCoinCounterType()));
        ui.Show(UIElementType::CoinCounter);
        Select(UIElementType::CoinCounter, VariantText(ui.GetCoinCounterType()) + "\n+10 coins adds to it");
        break;
    case UIElementType::Feedback:
        ShowNextFeedback();
        break;
    case UIElementType::Tutorial:
        ui.SetTutorialType(NextOf(ui.GetTutorialType()));
        m_kind = UIElementType::MainMenu; // shows the new one from its first step
        ShowTutorial();
        break;
    case UIElementType::RestartButton:
        ui.SetRestartButtonType(NextOf(ui.GetRestartButtonType()));
        ShowRestartButton();
        break;
    case UIElementType::FadeImage:
        SetCaption("The fade has no variants\nTap Fade to see it");
        break;
    }
}

void ScreensDemo::HideEverything() {
    m_holding = false;
    Ui().HideAll();
    Ui().StopFinishParticle();
    SetCaption("Everything is hidden\nTap a button to show an element");
}

// --- The framework's events
// ---------------------------------------------------------------------------------

void ScreensDemo::OnStartClicked() {
    Engine::Log::Info("StartButtonClicked", this);
    HideStage();
    Ui().ShowFeedbackForSeconds(UI::FeedbackType::NeutralFeedback, feedbackSeconds);
    SetCaption(Engine::Text::Format("Day {0} started\nTap a button to show an element", m_level));
}

void ScreensDemo::OnNextClicked() {
    Engine::Log::Info("NextButtonClicked", this);
    UI::HyperCasualUI& ui = Ui();
    ui.ApplyCoinAmount();
    ui.StopFinishParticle();
    NextLevel();
    HideStage();
    SetCaption(
        Engine::Text::Format("Day {0}: the coins are banked\n{1} saved", m_level, ui.PersistantCoinAmount()));
}

void ScreensDemo::OnRestartClicked() {
    Engine::Log::Info("RestartButtonClicked", this);
    UI::HyperCasualUI& ui = Ui();
    ui.SetProgressAmount(0.0f);
    ui.SetInLevelCoinAmount(0);
    HideStage();
    SetCaption(Engine::Text::Format("Day {0} restarted\nThe coins of the day are lost", m_level));
}

void ScreensDemo::OnSkipClicked() {
    Engine::Log::Info("SkipButtonClicked", this);
    Ui().SetInLevelCoinAmount(0);
    NextLevel();
    HideStage();
    SetCaption(Engine::Text::Format("Skipped to day {0}", m_level));
}

void ScreensDemo::OnUtilityClicked() {
    Engine::Log::Info("LevelEndUtilityButton Clicked", this);
    if (Ui().GetLevelEndPanelType() == UI::LevelEndPanelType::ButtonBash) FillLevelEnd(bashFill);
}

void ScreensDemo::OnUtilityDown() {
    Engine::Log::Info("LevelEndUtilityButton Down", this);
    if (Ui().GetLevelEndPanelType() == UI::LevelEndPanelType::ButtonHold) m_holding = true;
}

void ScreensDemo::OnUtilityUp() {
    Engine::Log::Info("LevelEndUtilityButton Up", this);
    m_holding = false;
}

// --- Helpers
// ------------------------------------------------------------------------------------------------

void ScreensDemo::HideStage() {
    UI::HyperCasualUI& ui = Ui();
    auto hide = [](const auto& list) {
        for (const auto& element : list)
            if (element) element->Hide();
    };
    hide(ui.mainMenus);
    hide(ui.winPanels);
    hide(ui.losePanels);
    hide(ui.levelEndPanels);
    hide(ui.tutorials);
    ui.StopFinishParticle();
    m_holding = false;
}

void ScreensDemo::Select(UIElementType kind, const std::string& detail) {
    m_kind = kind;
    SetCaption(std::string(KindName(kind)) + " \u00B7 " + detail);
}

void ScreensDemo::SetCaption(const std::string& text) {
    if (caption) caption->text = text;
}

void ScreensDemo::NextLevel() {
    UI::HyperCasualUI& ui = Ui();
    ++m_level;
    ui.UpdateLevelText(m_level);
    ui.SetProgressAmount(0.0f);
}

void ScreensDemo::FillLevelEnd(float amount) {
    UI::HyperCasualUI& ui = Ui();
    auto* panel = Active<UI::LevelEndPanel>(ui, UIElementType::LevelEndPanel);
    if (!panel || !panel->IsShowing() || !panel->FillBar()) return;
    const float fill = std::min(1.0f, panel->FillAmount() + amount);
    panel->FillBar()->SetFillAmount(fill);
    if (fill < 1.0f) return;
    m_holding = false;
    ShowWinPanel();
}

} // namespace Tallowmere::Samples
