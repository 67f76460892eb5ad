#pragma once
// The screens sample's one behaviour: the deck of buttons at the bottom of the screen shows each element
// kind of the screen framework, and "Variant" switches the kind last shown to its next authored
// variant; the elements' own buttons (start, next, restart, skip, the level-end button) are answered
// through the framework's shared click events, as a game would answer them. A caption says what is on
// the screen. The coin counters show the saved balance, the one the hammer game keeps, plus the coins
// collected with "+10 coins"; the win panel's next button banks them.
//
// Lives in the sample's scene beside HyperCasualUI; the deck's buttons call its methods from content.

#include "framework/UI/HyperCasualUI.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIText.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples {

class ScreensDemo : public Engine::Component {
public:
    Engine::Ref<Engine::UIText> caption;
    // The feedbacks "Feedback" goes through, in turn.
    std::vector<UI::FeedbackType> feedbackOrder;
    int startLevel = 1;
    int coinsPerPress = 10;
    float progressPerPress = 0.25f;
    // Fill of the level-end bar per press of the bash variant, and per second held of the hold variant.
    float bashFill = 0.125f;
    float holdFillPerSecond = 0.5f;
    float feedbackSeconds = 1.5f;
    float fadeDuration = 1.0f;
    float claim = 2.0f;

    void Start() override;
    void Update() override;

    // --- The deck ---
    void ShowMainMenu();
    void ShowWinPanel();
    void ShowLosePanel();
    void ShowLevelEndPanel();
    void AddProgress();
    void AddCoins();
    void ShowNextFeedback();
    void ShowTutorial();
    void ShowRestartButton();
    void Fade();
    void NextVariant();
    void HideEverything();

    UI::UIElementType SelectedKind() const { return m_kind; }
    int Level() const { return m_level; }

    static void Reflect(Engine::TypeBuilder<ScreensDemo>& t);

private:
    UI::HyperCasualUI& Ui() const;
    // Hides the panels of the middle of the screen (menus, win, lose and level-end panels, tutorials),
    // every variant; the bar, the counter and the restart button at the top stay.
    void HideStage();
    void Select(UI::UIElementType kind, const std::string& detail);
    void SetCaption(const std::string& text);
    void NextLevel();
    void FillLevelEnd(float amount);

    // The framework's shared events.
    void OnStartClicked();
    void OnNextClicked();
    void OnRestartClicked();
    void OnSkipClicked();
    void OnUtilityClicked();
    void OnUtilityDown();
    void OnUtilityUp();

    UI::UIElementType m_kind = UI::UIElementType::MainMenu;
    int m_level = 1;
    int m_stars = 0;
    size_t m_nextFeedback = 0;
    int m_tutorialStep = 0;
    bool m_holding = false;
};

} // namespace Tallowmere::Samples
