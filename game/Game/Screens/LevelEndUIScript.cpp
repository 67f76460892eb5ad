#include "game/Game/Screens/LevelEndUIScript.h"

#include "game/Game/Flow/GameManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/UIImage.h"

namespace Tallowmere::Game {

void LevelEndUIScript::Reflect(Engine::TypeBuilder<LevelEndUIScript>& t) {
    t.Field("winUI", &LevelEndUIScript::winUI);
    t.Field("loseUI", &LevelEndUIScript::loseUI);
    t.Field("beforeLoseVingnette", &LevelEndUIScript::beforeLoseVingnette);
    t.Field("EarningsText", &LevelEndUIScript::EarningsText);
    t.Field("EarningsTextLose", &LevelEndUIScript::EarningsTextLose);
    t.Field("countCoinsEarned", &LevelEndUIScript::countCoinsEarned);
    t.Field("winVignetteColor", &LevelEndUIScript::winVignetteColor);
    t.Field("loseVignetteColor", &LevelEndUIScript::loseVignetteColor);
    t.Method("IncrementEarning", &LevelEndUIScript::IncrementEarning);
}

using namespace Engine;

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void LevelEndUIScript::Start() {
    HideScreens();
}

void LevelEndUIScript::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    HideScreens();
}

void LevelEndUIScript::HideScreens() {
    SetActive(beforeLoseVingnette, false);
    SetActive(winUI, false);
    SetActive(loseUI, false);
}

Core::ResourceInt* LevelEndUIScript::Coins() const {
    return m_holder ? _resource : nullptr;
}

void LevelEndUIScript::OnLevelStarted() {
    LevelBehaviour::OnLevelStarted();
    m_holder = Core::GameResourceHolder::I;
    _resource = m_holder ? m_holder->GetResourceInt("coin") : nullptr;
    EarningsThisLevel = 0;
    StopCountingCoins();
    if (Core::ResourceInt* coins = Coins()) {
        _levelStartCoinAmount = coins->Amount();
        if (countCoinsEarned) {
            m_counted = coins;
            m_lastCoinAmount = coins->Amount();
            coins->OnAmountChanged.AddListener(this, &LevelEndUIScript::OnCoinsChanged);
        }
    }
}

void LevelEndUIScript::OnCoinsChanged(int32_t amount) {
    // Spending (there is nothing to buy during a run) is not a negative earning.
    if (amount > m_lastCoinAmount) IncrementEarning(amount - m_lastCoinAmount);
    m_lastCoinAmount = amount;
}

void LevelEndUIScript::StopCountingCoins() {
    // The resource lives as long as its holder.
    if (m_counted && m_holder)
        m_counted->OnAmountChanged.RemoveListener(this, &LevelEndUIScript::OnCoinsChanged);
    m_counted = nullptr;
}

void LevelEndUIScript::OnDestroy() {
    StopCountingCoins();
    LevelBehaviour::OnDestroy();
}

void LevelEndUIScript::OnBeforeLevelFinished() {
    LevelBehaviour::OnBeforeLevelFinished();
    GameManager* game = GameManager::Current();
    TintVignette(game && game->DecidedSuccess());
    SetActive(beforeLoseVingnette, true);
}

void LevelEndUIScript::TintVignette(bool success) {
    UIImage* image = beforeLoseVingnette ? beforeLoseVingnette->GetComponent<UIImage>() : nullptr;
    if (!image) return;
    // The colour only: the vignette fades in to the alpha it was authored with.
    const Color& tint = success ? winVignetteColor : loseVignetteColor;
    image->color = Color(tint.r, tint.g, tint.b, image->color.a);
}

void LevelEndUIScript::OnLevelFinished(bool success) {
    LevelBehaviour::OnLevelFinished(success);
    if (Core::ResourceInt* coins = Coins()) _levelEndCoinAmount = coins->Amount();
    if (success) {
        SetActive(winUI, true);
        ShowEarnings(EarningsText.Get());
    } else {
        SetActive(loseUI, true);
        SetActive(beforeLoseVingnette, true);
        ShowEarnings(EarningsTextLose.Get());
    }
}

void LevelEndUIScript::IncrementEarning(int amount) {
    EarningsThisLevel += amount;
    ShowEarnings(EarningsText.Get());
    ShowEarnings(EarningsTextLose.Get());
}

void LevelEndUIScript::ShowEarnings(UIText* label) const {
    if (label) label->text = EarningsLabel(EarningsThisLevel);
}

std::string LevelEndUIScript::EarningsLabel(int earnings) {
    return "+" + std::to_string(earnings);
}

} // namespace Tallowmere::Game
