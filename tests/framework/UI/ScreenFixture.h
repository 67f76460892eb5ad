#pragma once
// A headless phone-sized screen (canvas, event system, its own preference store) and builders for
// screen elements: each element gets a scene object of its own under the canvas, with the buttons,
// labels and images its kind uses, so that tests tap real buttons. Build the framework with
// MakeFramework(), which fills a HyperCasualUI on an inactive object through `fill` and then activates
// it (its initialization runs then).

#include "framework/UI/HyperCasualUI.h"

#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/ui/UITestFixture.h"

#include <functional>
#include <memory>
#include <string>

namespace Tallowmere::Testing {

class ScreenFixture : public UIFixture {
protected:
    ScreenFixture() {
        Engine::PlayerPrefs::Open(prefsFolder.Path().string());
        canvas = MakeCanvas();
    }
    ~ScreenFixture() override { Engine::PlayerPrefs::Close(); }

    UI::HyperCasualUI* MakeFramework(const std::function<void(UI::HyperCasualUI&)>& fill) {
        Engine::GameObject* owner = Create("HyperCasualUI", nullptr, false);
        auto* ui = owner->AddComponent<UI::HyperCasualUI>();
        fill(*ui);
        owner->SetActive(true);
        return ui;
    }

    // A panel object under the canvas, active unless asked otherwise.
    Engine::GameObject* Panel(const std::string& name, bool active = true) {
        Engine::RectTransform* rect =
            Engine::UIFactory::CreateElement(name, canvas->transform(), {1080, 1920});
        rect->gameObject()->SetActive(active);
        return rect->gameObject();
    }
    // A button on a panel at an anchored position (buttons of one panel must not overlap).
    static Engine::Button* ButtonOn(Engine::GameObject* panel, const std::string& name, Engine::Vector2 at) {
        Engine::Button* button = Engine::UIFactory::CreateButton(name, panel->transform(), name, {300, 120});
        button->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
        return button;
    }
    static Engine::UIText* TextOn(Engine::GameObject* panel, const std::string& name) {
        Engine::UIText* text = Engine::UIFactory::CreateText(name, panel->transform(), "", 40);
        text->raycastTarget = false;
        return text;
    }
    static Engine::UIImage* FillOn(Engine::GameObject* panel, const std::string& name) {
        Engine::UIImage* image = Engine::UIFactory::CreateImage(name, panel->transform());
        image->type = Engine::ImageType::Filled;
        image->raycastTarget = false;
        return image;
    }
    // An animator with the given triggers and states (each state plays nothing).
    static Engine::Animator* AnimatorOn(Engine::GameObject* object,
                                        std::initializer_list<const char*> triggers,
                                        std::initializer_list<const char*> states = {"Idle"}) {
        Engine::AnimatorControllerBuilder builder("Screen");
        for (const char* trigger : triggers)
            builder.Trigger(trigger);
        for (const char* state : states)
            builder.State(state);
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(builder.Build());
        return animator;
    }

    std::unique_ptr<UI::MainMenu> MakeMainMenu(UI::MainMenuType variant, bool active = true) {
        auto menu = std::make_unique<UI::MainMenu>();
        menu->mainMenuType = variant;
        menu->uIObject = Panel("Menu" + UI::NameOf(variant), active);
        menu->startButton = ButtonOn(menu->UIObject(), "Start" + UI::NameOf(variant), {0, -600});
        menu->animator = AnimatorOn(menu->UIObject(), {});
        return menu;
    }
    std::unique_ptr<UI::WinPanel> MakeWinPanel(UI::WinPanelType variant, bool active = true) {
        auto panel = std::make_unique<UI::WinPanel>();
        panel->winPanelType = variant;
        panel->uIObject = Panel("Win" + UI::NameOf(variant), active);
        panel->winText = TextOn(panel->UIObject(), "WinText");
        panel->claimValueText = TextOn(panel->UIObject(), "Claim");
        panel->totalValueText = TextOn(panel->UIObject(), "Total");
        panel->nextLevelButton = ButtonOn(panel->UIObject(), "Next", {0, -400});
        panel->animator = AnimatorOn(panel->UIObject(), {},
                                     {"Idle", "Win Screen 1 Star", "Win Screen 2 Star", "Win Screen 3 Star"});
        return panel;
    }
    std::unique_ptr<UI::LosePanel> MakeLosePanel(bool active = true) {
        auto panel = std::make_unique<UI::LosePanel>();
        panel->uIObject = Panel("Lose", active);
        panel->failedText = TextOn(panel->UIObject(), "Failed");
        panel->restartButton = ButtonOn(panel->UIObject(), "Retry", {-250, -400});
        panel->skipLvlButton = ButtonOn(panel->UIObject(), "Skip", {250, -400});
        return panel;
    }
    std::unique_ptr<UI::LevelEndPanel> MakeLevelEndPanel(UI::LevelEndPanelType variant, bool active = true) {
        auto panel = std::make_unique<UI::LevelEndPanel>();
        panel->levelEndPanelType = variant;
        panel->uIObject = Panel("LevelEnd" + UI::NameOf(variant), active);
        auto* rect = Engine::UIFactory::CreateElement("Utility", panel->UIObject()->transform(), {400, 160});
        rect->SetAnchoredPosition({0, -200});
        rect->gameObject()->AddComponent<Engine::UIImage>();
        panel->finishUtilityButton = rect->gameObject()->AddComponent<UI::ButtonWithEvents>();
        panel->fillBar = FillOn(panel->UIObject(), "Fill");
        panel->fillBar->SetFillAmount(0.7f);
        return panel;
    }
    std::unique_ptr<UI::RestartButton> MakeRestartButton(UI::RestartButtonType variant, bool active = true) {
        auto element = std::make_unique<UI::RestartButton>();
        element->restartButtonType = variant;
        element->uIObject = Panel("Restart" + UI::NameOf(variant), active);
        element->restartButton = ButtonOn(element->UIObject(), "RestartButton", {0, 800});
        return element;
    }
    std::unique_ptr<UI::ProgressBar> MakeProgressBar(UI::ProgressBarType variant, bool active = true) {
        auto bar = std::make_unique<UI::ProgressBar>();
        bar->progressBarType = variant;
        bar->uIObject = Panel("Progress" + UI::NameOf(variant), active);
        bar->fillBar = FillOn(bar->UIObject(), "Fill");
        bar->currentLvlText = TextOn(bar->UIObject(), "Current");
        bar->nextLvlText = TextOn(bar->UIObject(), "Next");
        return bar;
    }
    std::unique_ptr<UI::StagedProgressBar> MakeStagedBar(int liveZones, float deadZoneWidth,
                                                         bool active = true) {
        auto bar = std::make_unique<UI::StagedProgressBar>();
        bar->progressBarType = UI::ProgressBarType::StagedBar;
        bar->uIObject = Panel("Staged", active);
        bar->fillBar = FillOn(bar->UIObject(), "Fill");
        bar->liveZoneCount = liveZones;
        bar->deadZoneCount = liveZones > 0 ? liveZones - 1 : 0;
        bar->deadZoneWidth = deadZoneWidth;
        for (int i = 0; i < liveZones; ++i) {
            Engine::UIImage* mark =
                Engine::UIFactory::CreateImage("Mark" + std::to_string(i), bar->UIObject()->transform());
            auto* changer = mark->gameObject()->AddComponent<UI::ImageChanger>();
            changer->target = mark;
            changer->changeColor = true;
            changer->colors = {kUnreached, kReached};
            bar->imageChangers.push_back(changer);
        }
        return bar;
    }
    std::unique_ptr<UI::CoinCounter> MakeCoinCounter(UI::CoinCounterType variant, bool active = true) {
        auto counter = std::make_unique<UI::CoinCounter>();
        counter->coinCounterType = variant;
        counter->uIObject = Panel("Coins" + UI::NameOf(variant), active);
        counter->coinAmountText = TextOn(counter->UIObject(), "Amount");
        counter->coinImage = Engine::UIFactory::CreateImage("Coin", counter->UIObject()->transform());
        counter->animator = AnimatorOn(counter->UIObject(), {"OnCoinIncreased", "OnCoinDecreased"});
        return counter;
    }
    std::unique_ptr<UI::Feedback> MakeFeedback(UI::FeedbackType type, bool active = false) {
        auto feedback = std::make_unique<UI::Feedback>();
        feedback->feedbackType = type;
        feedback->uIObject = Panel("Feedback" + UI::NameOf(type), active);
        feedback->animator = AnimatorOn(feedback->UIObject(), {});
        return feedback;
    }
    std::unique_ptr<UI::Tutorial> MakeTutorial(UI::TutorialType variant, bool active = true) {
        auto tutorial = std::make_unique<UI::Tutorial>();
        tutorial->tutorialType = variant;
        tutorial->uIObject = Panel("Tutorial" + UI::NameOf(variant), active);
        tutorial->animator = AnimatorOn(tutorial->UIObject(), {"OnSequence0", "OnSequence1"});
        return tutorial;
    }
    std::unique_ptr<UI::FadeImage> MakeFade(float alpha = 0.0f, bool active = false) {
        auto fade = std::make_unique<UI::FadeImage>();
        fade->uIObject = Panel("Fade", active);
        fade->image = Engine::UIFactory::CreateImage("Black", fade->UIObject()->transform(), nullptr,
                                                     Engine::Color(0, 0, 0, alpha), {1080, 1920});
        fade->image->raycastTarget = false;
        return fade;
    }

    static bool Visible(const UI::UIElement* element) {
        return element && element->UIObject() && element->UIObject()->IsActiveSelf();
    }

    inline static const Engine::Color kUnreached{0.3f, 0.3f, 0.3f, 1.0f};
    inline static const Engine::Color kReached{0.2f, 0.9f, 0.4f, 1.0f};

    TempFolder prefsFolder;
    Engine::Canvas* canvas = nullptr;
};

} // namespace Tallowmere::Testing
