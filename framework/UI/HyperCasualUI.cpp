#include "framework/UI/HyperCasualUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Tallowmere::UI {

void HyperCasualUI::Reflect(Engine::TypeBuilder<HyperCasualUI>& t) {
    t.Field("fadeImage", &HyperCasualUI::fadeImage);
    t.Field("mainMenus", &HyperCasualUI::mainMenus);
    t.Field("winPanels", &HyperCasualUI::winPanels);
    t.Field("losePanels", &HyperCasualUI::losePanels);
    t.Field("levelEndPanels", &HyperCasualUI::levelEndPanels);
    t.Field("progressBars", &HyperCasualUI::progressBars);
    t.Field("stagedProgressBars", &HyperCasualUI::stagedProgressBars);
    t.Field("coinCounters", &HyperCasualUI::coinCounters);
    t.Field("tutorials", &HyperCasualUI::tutorials);
    t.Field("feedbacks", &HyperCasualUI::feedbacks);
    t.Field("restartButtons", &HyperCasualUI::restartButtons);
    t.Field("particleCamera", &HyperCasualUI::particleCamera);
    t.Field("finishParticle", &HyperCasualUI::finishParticle);
    // Read before initialization, which chooses the active elements by them.
    t.Field("mainMenuType", &HyperCasualUI::mainMenuType);
    t.Field("winPanelType", &HyperCasualUI::winPanelType);
    t.Field("losePanelType", &HyperCasualUI::losePanelType);
    t.Field("progressBarType", &HyperCasualUI::progressBarType);
    t.Field("levelEndPanelType", &HyperCasualUI::levelEndPanelType);
    t.Field("coinCounterType", &HyperCasualUI::coinCounterType);
    t.Field("tutorialType", &HyperCasualUI::tutorialType);
    t.Field("restartButtonType", &HyperCasualUI::restartButtonType);
    t.Field("startButtonClicked", &HyperCasualUI::startButtonClicked);
    t.Field("nextLevelButtonClicked", &HyperCasualUI::nextLevelButtonClicked);
    t.Field("restartButtonClicked", &HyperCasualUI::restartButtonClicked);
    t.Field("skipLevelButtonClicked", &HyperCasualUI::skipLevelButtonClicked);
    t.Field("levelEndUtilityButtonClicked", &HyperCasualUI::levelEndUtilityButtonClicked);
    t.Field("levelEndUtilityButtonDown", &HyperCasualUI::levelEndUtilityButtonDown);
    t.Field("levelEndUtilityButtonUp", &HyperCasualUI::levelEndUtilityButtonUp);
    t.Method("HideAll", &HyperCasualUI::HideAll);
    t.Method("HideAllFeedbacks", &HyperCasualUI::HideAllFeedbacks);
    t.Method("ApplyCoinAmount", &HyperCasualUI::ApplyCoinAmount);
    t.Method("PlayFinishParticle", &HyperCasualUI::PlayFinishParticle);
    t.Method("StopFinishParticle", &HyperCasualUI::StopFinishParticle);
    t.OnChecked(&HyperCasualUI::FindContentProblems);
}

namespace {

template <class E, class F>
void ForEachPresent(const std::vector<std::unique_ptr<E>>& list, F&& f) {
    for (const std::unique_ptr<E>& element : list)
        if (element) f(*element);
}

template <class E, class V>
E* FirstOfVariant(const std::vector<std::unique_ptr<E>>& list, V variant) {
    for (const std::unique_ptr<E>& element : list)
        if (element && element->Variant() == variant) return element.get();
    return nullptr;
}

// Coin amounts are whole 32-bit numbers, as the preference store keeps them; a sum past the range stays
// at its end instead of wrapping round.
int SaturatedSum(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// --- Initialization ---------------------------------------------------------------------------------------

void HyperCasualUI::Awake() {
    Singleton<HyperCasualUI>::Awake();
    if (I.Get() != this) return;
    gameObject()->DontDestroyOnLoad();
    WireButtons();
    CollectElements();
    for (UIElement* element : _allUIs) {
        element->SetHost(this);
        element->Initialize();
    }
    BuildFeedbackDictionary();
    BuildActiveElements();
}

void HyperCasualUI::OnDestroy() {
    // The elements' timed operations run here and refer to elements this component owns.
    StopAllSequences();
}

void HyperCasualUI::WireButtons() {
    // The buttons share the framework's lists from now on: what was bound to their own is dropped.
    ForEachPresent(mainMenus, [&](MainMenu& menu) {
        if (menu.startButton) menu.startButton->SetOnClick(startButtonClicked);
    });
    ForEachPresent(winPanels, [&](WinPanel& panel) {
        if (panel.nextLevelButton) panel.nextLevelButton->SetOnClick(nextLevelButtonClicked);
    });
    ForEachPresent(losePanels, [&](LosePanel& panel) {
        if (panel.restartButton) panel.restartButton->SetOnClick(restartButtonClicked);
        if (panel.skipLvlButton) panel.skipLvlButton->SetOnClick(skipLevelButtonClicked);
    });
    ForEachPresent(restartButtons, [&](RestartButton& element) {
        if (element.restartButton) element.restartButton->SetOnClick(restartButtonClicked);
    });
    ForEachPresent(levelEndPanels, [&](LevelEndPanel& panel) {
        ButtonWithEvents* button = panel.finishUtilityButton.Get();
        if (!button) return;
        button->SetOnClick(levelEndUtilityButtonClicked);
        button->onPointerDown = levelEndUtilityButtonDown;
        button->onPointerUp = levelEndUtilityButtonUp;
    });
}

void HyperCasualUI::CollectElements() {
    _allUIs.clear();
    if (fadeImage) _allUIs.push_back(fadeImage.get());
    auto collect = [&](const auto& list, const char* field) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]) {
                _allUIs.push_back(list[i].get());
            } else {
                Engine::Log::Warning(
                    Engine::Text::Format("HyperCasualUI: {0}[{1}] is empty; it is left out", field, i), this);
            }
        }
    };
    collect(mainMenus, "mainMenus");
    collect(winPanels, "winPanels");
    collect(losePanels, "losePanels");
    collect(levelEndPanels, "levelEndPanels");
    collect(progressBars, "progressBars");
    collect(stagedProgressBars, "stagedProgressBars");
    collect(coinCounters, "coinCounters");
    collect(feedbacks, "feedbacks");
    collect(tutorials, "tutorials");
    collect(restartButtons, "restartButtons");
}

void HyperCasualUI::BuildFeedbackDictionary() {
    FeedbackDictionary.clear();
    for (size_t i = 0; i < feedbacks.size(); ++i) {
        Feedback* feedback = feedbacks[i].get();
        if (!feedback) continue;
        auto [entry, added] = FeedbackDictionary.emplace(feedback->feedbackType, feedback);
        if (!added)
            Engine::Log::Warning(
                Engine::Text::Format("HyperCasualUI: feedbacks[{0}] has the feedback type {1} of an "
                                     "earlier feedback; the earlier one is kept",
                                     i, NameOf(feedback->feedbackType)),
                this);
    }
}

void HyperCasualUI::BuildActiveElements() {
    ActiveElementDictionary.clear();
    ChangeActiveElement(FirstOfVariant(mainMenus, mainMenuType));
    ChangeActiveElement(FirstOfVariant(winPanels, winPanelType));
    ChangeActiveElement(FirstOfVariant(losePanels, losePanelType));
    ChangeActiveElement(FirstOfVariant(levelEndPanels, levelEndPanelType));
    // At initialization a progress bar is looked for among the plain bars only.
    ChangeActiveElement(FirstOfVariant(progressBars, progressBarType));
    ChangeActiveElement(FirstOfVariant(coinCounters, coinCounterType));
    ChangeActiveElement(FirstOfVariant(tutorials, tutorialType));
    ChangeActiveElement(FirstOfVariant(restartButtons, restartButtonType));
}

// --- Active elements and variants
// ---------------------------------------------------------------------------

UIElement* HyperCasualUI::ActiveElement(UIElementType type) const {
    auto found = ActiveElementDictionary.find(type);
    return found == ActiveElementDictionary.end() ? nullptr : found->second;
}

void HyperCasualUI::ChangeActiveElement(UIElement* element) {
    if (!element) return;
    auto [entry, added] = ActiveElementDictionary.emplace(element->ElementType(), element);
    if (added) return;
    if (entry->second && entry->second != element) entry->second->Hide();
    entry->second = element;
}

namespace {
// Stores the new setting and activates the first element of that variant; a variant no element has
// leaves the registry as it was.
template <class E, class V>
void ChangeVariant(HyperCasualUI& ui, V& setting, V value, const std::vector<std::unique_ptr<E>>& list) {
    if (setting == value) return;
    setting = value;
    ui.ChangeActiveElement(FirstOfVariant(list, value));
}
} // namespace

void HyperCasualUI::SetMainMenuType(MainMenuType value) {
    ChangeVariant(*this, mainMenuType, value, mainMenus);
}
void HyperCasualUI::SetWinPanelType(WinPanelType value) {
    ChangeVariant(*this, winPanelType, value, winPanels);
}
void HyperCasualUI::SetLosePanelType(LosePanelType value) {
    ChangeVariant(*this, losePanelType, value, losePanels);
}
void HyperCasualUI::SetLevelEndPanelType(LevelEndPanelType value) {
    ChangeVariant(*this, levelEndPanelType, value, levelEndPanels);
}
void HyperCasualUI::SetCoinCounterType(CoinCounterType value) {
    ChangeVariant(*this, coinCounterType, value, coinCounters);
}
void HyperCasualUI::SetTutorialType(TutorialType value) {
    ChangeVariant(*this, tutorialType, value, tutorials);
}
void HyperCasualUI::SetRestartButtonType(RestartButtonType value) {
    ChangeVariant(*this, restartButtonType, value, restartButtons);
}

void HyperCasualUI::SetProgressBarType(ProgressBarType value) {
    if (progressBarType == value) return;
    progressBarType = value;
    ProgressBar* bar = FirstOfVariant(progressBars, value);
    if (!bar) bar = FirstOfVariant(stagedProgressBars, value);
    ChangeActiveElement(bar);
}

// --- Showing and hiding
// -------------------------------------------------------------------------------------

void HyperCasualUI::Show(UIElementType elementType) {
    if (UIElement* element = ActiveElement(elementType)) element->Show();
}

Engine::SequenceHandle HyperCasualUI::ShowAfterSeconds(UIElementType elementType, float duration) {
    UIElement* element = ActiveElement(elementType);
    if (!element)
        throw std::out_of_range("HyperCasualUI has no active " + NameOf(elementType) + " element to show");
    return ShowAfter(element, duration);
}

Engine::SequenceHandle HyperCasualUI::ShowAfter(UIElement* ui, float duration) {
    return StartSequence(ShowLater(ui, duration));
}

Engine::Sequence HyperCasualUI::ShowLater(UIElement* ui, float duration) {
    co_await Engine::WaitSeconds{duration};
    if (ui) ui->Show();
}

void HyperCasualUI::HideAll() {
    for (UIElement* element : _allUIs)
        if (element) element->Hide();
}

void HyperCasualUI::ShowFeedback(FeedbackType type) {
    auto found = FeedbackDictionary.find(type);
    if (found != FeedbackDictionary.end()) found->second->Show();
}

void HyperCasualUI::ShowFeedbackForSeconds(FeedbackType type, float duration) {
    auto found = FeedbackDictionary.find(type);
    if (found != FeedbackDictionary.end()) found->second->ShowForSeconds(duration);
}

void HyperCasualUI::HideAllFeedbacks() {
    for (auto& [type, feedback] : FeedbackDictionary)
        feedback->Hide();
}

// --- Coins
// --------------------------------------------------------------------------------------------------

int HyperCasualUI::PersistantCoinAmount() const {
    return Engine::PlayerPrefs::GetInt(kCoinAmountKey, 0);
}

void HyperCasualUI::SetPersistantCoinAmount(int value) {
    const int stored = std::max(0, value);
    Engine::PlayerPrefs::SetInt(kCoinAmountKey, stored);
    CoinAmountChanged.Raise(stored);
    SetCounters(SaturatedSum(stored, _inLevelCoinAmount));
}

void HyperCasualUI::SetInLevelCoinAmount(int value) {
    _inLevelCoinAmount = value;
    SetCounters(SaturatedSum(PersistantCoinAmount(), value));
}

void HyperCasualUI::ApplyCoinAmount() {
    SetPersistantCoinAmount(SaturatedSum(PersistantCoinAmount(), _inLevelCoinAmount));
    SetInLevelCoinAmount(0);
}

void HyperCasualUI::SetCounters(int amount) {
    ForEachPresent(coinCounters, [amount](CoinCounter& counter) { counter.SetCoinAmount(amount); });
}

Engine::Transform* HyperCasualUI::UICollectibleTarget() const {
    UIElement* element = ActiveElement(UIElementType::CoinCounter);
    if (!element) throw std::out_of_range("HyperCasualUI has no active CoinCounter element to fly coins to");
    auto* counter = dynamic_cast<CoinCounter*>(element);
    if (!counter || !counter->coinImage) return nullptr;
    return counter->coinImage->transform();
}

// --- Progress and texts
// -------------------------------------------------------------------------------------

void HyperCasualUI::SetProgressAmount(float value) {
    _progressAmount = value;
    ForEachPresent(progressBars, [value](ProgressBar& bar) { bar.UpdateProgress(value); });
    ForEachPresent(stagedProgressBars, [value](StagedProgressBar& bar) { bar.UpdateProgress(value); });
}

void HyperCasualUI::UpdateLevelText(int levelNumber) {
    ForEachPresent(progressBars, [levelNumber](ProgressBar& bar) { bar.SetCurrentLvlText(levelNumber); });
    ForEachPresent(stagedProgressBars,
                   [levelNumber](StagedProgressBar& bar) { bar.SetCurrentLvlText(levelNumber); });
}

void HyperCasualUI::UpdateLevelText(const std::string& levelName) {
    ForEachPresent(progressBars, [&levelName](ProgressBar& bar) { bar.SetCurrentLvlText(levelName); });
}

void HyperCasualUI::UpdateNextLevelText(int levelNumber) {
    ForEachPresent(progressBars, [levelNumber](ProgressBar& bar) { bar.SetNextLvlText(levelNumber); });
}

void HyperCasualUI::UpdateNextLevelText(const std::string& levelName) {
    ForEachPresent(progressBars, [&levelName](ProgressBar& bar) { bar.SetNextLvlText(levelName); });
}

void HyperCasualUI::UpdateWinMenu(int totalCoin, float claim, int starCount) {
    ForEachPresent(winPanels, [&](WinPanel& panel) {
        panel.Update(totalCoin, claim);
        panel.SetStarCount(starCount);
    });
}

void HyperCasualUI::UpdateWinMenu(const std::string& totalCoin, const std::string& claim, int starCount) {
    ForEachPresent(winPanels, [&](WinPanel& panel) {
        panel.Update(totalCoin, claim);
        panel.SetStarCount(starCount);
    });
}

// --- Fades
// --------------------------------------------------------------------------------------------------

FadeImage* HyperCasualUI::FadeForUse() {
    if (!fadeImage && !m_warnedNoFade) {
        Engine::Log::Warning("HyperCasualUI has no fade image: fades do nothing", this);
        m_warnedNoFade = true;
    }
    return fadeImage.get();
}

Engine::SequenceHandle HyperCasualUI::FadeAndAppear(float duration, FadeCallback fadedCallback,
                                                    FadeCallback appearedCallback) {
    FadeImage* fade = FadeForUse();
    return fade ? fade->FadeAndAppear(duration, std::move(fadedCallback), std::move(appearedCallback))
                : Engine::SequenceHandle();
}

Engine::SequenceHandle HyperCasualUI::FadeToTransparent(float duration, FadeCallback callback) {
    FadeImage* fade = FadeForUse();
    return fade ? fade->FadeToTransparent(duration, std::move(callback)) : Engine::SequenceHandle();
}

Engine::SequenceHandle HyperCasualUI::FadeToBlack(float duration, FadeCallback callback) {
    FadeImage* fade = FadeForUse();
    return fade ? fade->FadeToBlack(duration, std::move(callback)) : Engine::SequenceHandle();
}

Engine::SequenceHandle HyperCasualUI::FadeFromTo(float from, float to, float duration,
                                                 FadeCallback callback) {
    FadeImage* fade = FadeForUse();
    return fade ? fade->FadeFromTo(from, to, duration, std::move(callback)) : Engine::SequenceHandle();
}

void HyperCasualUI::SetFade(float value) {
    if (FadeImage* fade = FadeForUse()) fade->SetFade(value);
}

// --- Celebration
// --------------------------------------------------------------------------------------------

void HyperCasualUI::PlayFinishParticle() {
    if (particleCamera) particleCamera->SetActive(true);
    if (finishParticle) finishParticle->Play();
}

void HyperCasualUI::StopFinishParticle() {
    if (finishParticle) finishParticle->Stop();
    if (particleCamera) particleCamera->SetActive(false);
}

// --- Content check
// ------------------------------------------------------------------------------------------

namespace {

struct ProblemList {
    Engine::ContentProblems& out;

    void Add(std::string place, std::string message) {
        out.push_back({std::move(place), std::move(message)});
    }

    // Empty entries and elements without a scene object.
    template <class E>
    void CheckEntries(const std::vector<std::unique_ptr<E>>& list, const char* field, const char* kind) {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string place = Engine::Text::Format("/{0}/{1}", field, i);
            if (!list[i]) {
                Add(place, Engine::Text::Format("an empty entry: every entry of {0} is a {1}", field, kind));
            } else if (!list[i]->uIObject) {
                Add(place + "/uIObject",
                    Engine::Text::Format("the {0} has no scene object (uIObject) to show and hide", kind));
            }
        }
    }

    // The variants the elements of `lists` have, in order, each once.
    template <class V, class... Lists>
    static std::vector<V> VariantsOf(const Lists&... lists) {
        std::vector<V> variants;
        auto add = [&](const auto& list) {
            for (const auto& element : list)
                if (element &&
                    std::find(variants.begin(), variants.end(), element->Variant()) == variants.end())
                    variants.push_back(element->Variant());
        };
        (add(lists), ...);
        return variants;
    }

    // A setting that names no authored variant of its type.
    template <class V, class... Lists>
    void CheckSetting(const char* field, V setting, V defaultValue, const char* kind, const Lists&... lists) {
        const std::vector<V> variants = VariantsOf<V>(lists...);
        if (std::find(variants.begin(), variants.end(), setting) != variants.end()) return;
        if (variants.empty()) {
            // A type the scene does not use keeps its default setting.
            if (setting != defaultValue)
                Add(Engine::Text::Format("/{0}", field),
                    Engine::Text::Format("{0} is {1}, but there is no {2} of any variant", field,
                                         NameOf(setting), kind));
            return;
        }
        std::string authored;
        for (V variant : variants)
            authored += (authored.empty() ? "" : ", ") + NameOf(variant);
        Add(Engine::Text::Format("/{0}", field),
            Engine::Text::Format("{0} is {1}, but no {2} has that variant (the authored ones: {3})", field,
                                 NameOf(setting), kind, authored));
    }
};

} // namespace

Engine::ContentProblems HyperCasualUI::FindContentProblems() const {
    Engine::ContentProblems problems;
    ProblemList list{problems};
    if (fadeImage && !fadeImage->uIObject)
        list.Add("/fadeImage/uIObject", "the fade image has no scene object (uIObject) to show and hide");
    list.CheckEntries(mainMenus, "mainMenus", "main menu");
    list.CheckEntries(winPanels, "winPanels", "win panel");
    list.CheckEntries(losePanels, "losePanels", "lose panel");
    list.CheckEntries(levelEndPanels, "levelEndPanels", "level-end panel");
    list.CheckEntries(progressBars, "progressBars", "progress bar");
    list.CheckEntries(stagedProgressBars, "stagedProgressBars", "staged progress bar");
    list.CheckEntries(coinCounters, "coinCounters", "coin counter");
    list.CheckEntries(tutorials, "tutorials", "tutorial");
    list.CheckEntries(feedbacks, "feedbacks", "feedback");
    list.CheckEntries(restartButtons, "restartButtons", "restart button");

    list.CheckSetting("mainMenuType", mainMenuType, MainMenuType::TapToPlayNormal, "main menu", mainMenus);
    list.CheckSetting("winPanelType", winPanelType, WinPanelType::Basic, "win panel", winPanels);
    list.CheckSetting("losePanelType", losePanelType, LosePanelType::Basic, "lose panel", losePanels);
    list.CheckSetting("levelEndPanelType", levelEndPanelType, LevelEndPanelType::ButtonBash,
                      "level-end panel", levelEndPanels);
    list.CheckSetting("progressBarType", progressBarType, ProgressBarType::BarOnly, "progress bar",
                      progressBars, stagedProgressBars);
    list.CheckSetting("coinCounterType", coinCounterType, CoinCounterType::Type1, "coin counter",
                      coinCounters);
    list.CheckSetting("tutorialType", tutorialType, TutorialType::Hold, "tutorial", tutorials);
    list.CheckSetting("restartButtonType", restartButtonType, RestartButtonType::Type1, "restart button",
                      restartButtons);

    std::map<FeedbackType, size_t> firstOfType;
    for (size_t i = 0; i < feedbacks.size(); ++i) {
        if (!feedbacks[i]) continue;
        auto [entry, added] = firstOfType.emplace(feedbacks[i]->feedbackType, i);
        if (!added)
            list.Add(
                Engine::Text::Format("/feedbacks/{0}/feedbackType", i),
                Engine::Text::Format("a second feedback of type {0} (the first is feedbacks/{1}): only the "
                                     "first is shown",
                                     NameOf(feedbacks[i]->feedbackType), entry->second));
    }
    return problems;
}

} // namespace Tallowmere::UI
