#pragma once
// The screen framework's owner: one per game, in the main scene, surviving scene loads. It holds every
// authored screen element (several variants of a type side by side: three start menus, two win panels),
// makes the first element whose variant matches each type's setting the *active element* of that type,
// makes every element button raise one shared click event per purpose, and offers showing and hiding,
// the fades, the coin balance and the progress display in one place. It does not listen to the level
// events; callers subscribe to its click events and call its operations:
//
//   HyperCasualUI::I->startButtonClicked.AddListener(this, &Game::StartRun);
//   HyperCasualUI::I->Show(UIElementType::MainMenu);      // the active start menu
//   HyperCasualUI::I->SetWinPanelType(WinPanelType::WithStars);
//   HyperCasualUI::I->UpdateWinMenu(120, 1.5f, 3);
//   HyperCasualUI::I->ShowAfterSeconds(UIElementType::WinPanel, 1.0f);
//   HyperCasualUI::I->FadeAndAppear(0.4f, [] { LoadNext(); });
//
// Initialization (at creation) wires the buttons, initializes every element, then registers the active
// elements; it shows and hides nothing. Feedbacks are kept by feedback type instead (the first of a type
// counts; a second is reported and left out), and the fade is never registered. An empty entry in an
// element list is reported once at initialization and skipped by every operation.
//
// The coin balance is the preference store's "coinAmount", the same entry the game's resource holder
// saves; the counters show it plus the coins of the level not yet banked.

#include "framework/Core/Helpers/HelperFunctions.h"
#include "framework/Core/Singleton.h"
#include "framework/UI/Elements/CoinCounter.h"
#include "framework/UI/Elements/FadeImage.h"
#include "framework/UI/Elements/Feedback.h"
#include "framework/UI/Elements/LevelEndPanel.h"
#include "framework/UI/Elements/LosePanel.h"
#include "framework/UI/Elements/MainMenu.h"
#include "framework/UI/Elements/ProgressBar.h"
#include "framework/UI/Elements/RestartButton.h"
#include "framework/UI/Elements/StagedProgressBar.h"
#include "framework/UI/Elements/Tutorial.h"
#include "framework/UI/Elements/WinPanel.h"

#include "engine/content/ContentProblem.h"
#include "engine/content/EventList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::UI {

class HyperCasualUI final : public Core::Singleton<HyperCasualUI> {
public:
    static constexpr std::string_view kCoinAmountKey = "coinAmount";

    // --- Authored elements ---
    std::unique_ptr<FadeImage> fadeImage;
    std::vector<std::unique_ptr<MainMenu>> mainMenus;
    std::vector<std::unique_ptr<WinPanel>> winPanels;
    std::vector<std::unique_ptr<LosePanel>> losePanels;
    std::vector<std::unique_ptr<LevelEndPanel>> levelEndPanels;
    std::vector<std::unique_ptr<ProgressBar>> progressBars;
    std::vector<std::unique_ptr<StagedProgressBar>> stagedProgressBars;
    std::vector<std::unique_ptr<CoinCounter>> coinCounters;
    std::vector<std::unique_ptr<Tutorial>> tutorials;
    std::vector<std::unique_ptr<Feedback>> feedbacks;
    std::vector<std::unique_ptr<RestartButton>> restartButtons;
    // The camera that renders the finish particles, and the particles.
    Engine::Ref<Engine::GameObject> particleCamera;
    Engine::Ref<Engine::ParticleSystem> finishParticle;

    // --- Built at initialization ---
    std::map<FeedbackType, Feedback*> FeedbackDictionary;
    std::map<UIElementType, UIElement*> ActiveElementDictionary;

    // --- Variant settings ---
    MainMenuType mainMenuType = MainMenuType::TapToPlayNormal;
    WinPanelType winPanelType = WinPanelType::Basic;
    LosePanelType losePanelType = LosePanelType::Basic;
    ProgressBarType progressBarType = ProgressBarType::BarOnly;
    LevelEndPanelType levelEndPanelType = LevelEndPanelType::ButtonBash;
    CoinCounterType coinCounterType = CoinCounterType::Type1;
    TutorialType tutorialType = TutorialType::Hold;
    RestartButtonType restartButtonType = RestartButtonType::Type1;

    // --- Shared events of the element buttons ---
    Engine::ClickEvent startButtonClicked;
    Engine::ClickEvent nextLevelButtonClicked;
    Engine::ClickEvent restartButtonClicked;
    Engine::ClickEvent skipLevelButtonClicked;
    Engine::ClickEvent levelEndUtilityButtonClicked;
    Engine::EventList<> levelEndUtilityButtonDown;
    Engine::EventList<> levelEndUtilityButtonUp;
    // Raised with the banked amount whenever it is set.
    Core::HelperFunctions::IntDelegate CoinAmountChanged;

    void Awake() override;
    void OnDestroy() override;

    // --- Elements ---
    FadeImage* GetFadeImage() const { return fadeImage.get(); }
    // Every present element, in initialization order: the fade, then each list.
    const std::vector<UIElement*>& AllUIs() const { return _allUIs; }
    // The active element of a type, or null.
    UIElement* ActiveElement(UIElementType type) const;

    // --- Variants: setting one makes the first element of that variant the active one ---
    MainMenuType GetMainMenuType() const { return mainMenuType; }
    void SetMainMenuType(MainMenuType value);
    WinPanelType GetWinPanelType() const { return winPanelType; }
    void SetWinPanelType(WinPanelType value);
    LosePanelType GetLosePanelType() const { return losePanelType; }
    void SetLosePanelType(LosePanelType value);
    LevelEndPanelType GetLevelEndPanelType() const { return levelEndPanelType; }
    void SetLevelEndPanelType(LevelEndPanelType value);
    // Searches the plain bars, then the staged ones.
    ProgressBarType GetProgressBarType() const { return progressBarType; }
    void SetProgressBarType(ProgressBarType value);
    CoinCounterType GetCoinCounterType() const { return coinCounterType; }
    void SetCoinCounterType(CoinCounterType value);
    TutorialType GetTutorialType() const { return tutorialType; }
    void SetTutorialType(TutorialType value);
    RestartButtonType GetRestartButtonType() const { return restartButtonType; }
    void SetRestartButtonType(RestartButtonType value);

    // Registers the element as the active one of its type: the first of a type is simply added; one
    // that replaces another hides the other. The new one is not shown. Nothing for null.
    void ChangeActiveElement(UIElement* element);

    // --- Showing and hiding ---
    // Shows the active element of the type; nothing when the type has none.
    void Show(UIElementType elementType);
    // Shows the type's active element after `duration` seconds of game time. The type must have one
    // (std::out_of_range otherwise); the element is the one active now.
    Engine::SequenceHandle ShowAfterSeconds(UIElementType elementType, float duration);
    Engine::SequenceHandle ShowAfter(UIElement* ui, float duration);
    void HideAll();

    // --- Feedbacks (unknown types do nothing) ---
    void ShowFeedback(FeedbackType type);
    void ShowFeedbackForSeconds(FeedbackType type, float duration);
    void HideAllFeedbacks();

    // --- Coins ---
    // The banked balance: the stored "coinAmount", 0 when absent.
    int PersistantCoinAmount() const;
    // Stores max(0, value) (not made durable here), raises CoinAmountChanged with it, updates the counters.
    void SetPersistantCoinAmount(int value);
    int InLevelCoinAmount() const { return _inLevelCoinAmount; }
    void SetInLevelCoinAmount(int value);
    // Banks the coins of the level.
    void ApplyCoinAmount();
    // Where collected coins fly to: the active coin counter's coin image. The type must have an active
    // element (std::out_of_range otherwise); null when it has no coin image.
    Engine::Transform* UICollectibleTarget() const;

    // --- Progress and level texts ---
    float ProgressAmount() const { return _progressAmount; }
    // Every plain bar, then every staged bar.
    void SetProgressAmount(float value);
    void UpdateLevelText(int levelNumber);
    // These reach the plain bars only.
    void UpdateLevelText(const std::string& levelName);
    void UpdateNextLevelText(int levelNumber);
    void UpdateNextLevelText(const std::string& levelName);

    // Every win panel's texts; star versions also choose the star state for `starCount`.
    void UpdateWinMenu(int totalCoin, float claim, int starCount);
    void UpdateWinMenu(const std::string& totalCoin, const std::string& claim, int starCount);

    // --- Fades (the fade image's; nothing without one) ---
    Engine::SequenceHandle FadeAndAppear(float duration, FadeCallback fadedCallback = {},
                                         FadeCallback appearedCallback = {});
    Engine::SequenceHandle FadeToTransparent(float duration, FadeCallback callback = {});
    Engine::SequenceHandle FadeToBlack(float duration, FadeCallback callback = {});
    Engine::SequenceHandle FadeFromTo(float from, float to, float duration, FadeCallback callback = {});
    void SetFade(float value);

    // --- Celebration ---
    void PlayFinishParticle();
    void StopFinishParticle();

    // For check-content: empty entries, elements without a scene object, settings that name no
    // authored variant, feedback types given twice.
    Engine::ContentProblems FindContentProblems() const;

    static void Reflect(Engine::TypeBuilder<HyperCasualUI>& t);

private:
    void WireButtons();
    void CollectElements();
    void BuildFeedbackDictionary();
    void BuildActiveElements();
    void SetCounters(int amount);
    FadeImage* FadeForUse();
    Engine::Sequence ShowLater(UIElement* ui, float duration);

    std::vector<UIElement*> _allUIs;
    int _inLevelCoinAmount = 0;
    float _progressAmount = 0.0f;
    bool m_warnedNoFade = false;
};

} // namespace Tallowmere::UI
