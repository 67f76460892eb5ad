#pragma once

#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"
#include "framework/Core/LevelBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UIText.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The level-end screen: the win or lose screen with the coins earned in the level ("+25" beside a coin
// icon), and the vignette object shown from the moment the level is decided, tinted by the result (a win
// is not the colour of danger). The earnings are fed through
// IncrementEarning: by authored events, and, with countCoinsEarned, by every rise of the coin balance
// from the level's start on (coins that reach the counter, also while the end screen shows). The coin
// balance at the level's start and end is noted as well.
class LevelEndUIScript final : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::GameObject> winUI;
    Engine::Ref<Engine::GameObject> loseUI;
    Engine::Ref<Engine::GameObject> beforeLoseVingnette;
    Engine::Ref<Engine::UIText> EarningsText;
    Engine::Ref<Engine::UIText> EarningsTextLose;
    // Whether rises of the coin balance during the level count as earnings.
    bool countCoinsEarned = true;
    // The vignette's tint after a win and after a loss (its authored alpha stays).
    Engine::Color winVignetteColor{0.95f, 0.78f, 0.3f, 1.0f};
    Engine::Color loseVignetteColor{0.16f, 0.02f, 0.06f, 1.0f};

    // The "coin" resource, taken when the level starts.
    Core::ResourceInt* _resource = nullptr;
    int _levelStartCoinAmount = 0;
    int _levelEndCoinAmount = 0;
    int EarningsThisLevel = 0;

    void Start() override;
    void OnLevelInitialized() override;
    void OnLevelStarted() override;
    void OnBeforeLevelFinished() override;
    void OnLevelFinished(bool success) override;
    void OnDestroy() override;

    // Adds to the earnings and shows them in both labels.
    void IncrementEarning(int amount);

    // "+" and the earnings: "+0", "+25" (the coin icon beside the label is the currency).
    static std::string EarningsLabel(int earnings);

    static void Reflect(Engine::TypeBuilder<LevelEndUIScript>& t);

private:
    void HideScreens();
    void TintVignette(bool success);
    // The coin resource while its holder lives, else null.
    Core::ResourceInt* Coins() const;
    void ShowEarnings(Engine::UIText* label) const;
    void OnCoinsChanged(int32_t amount);
    void StopCountingCoins();

    Engine::Ref<Core::GameResourceHolder> m_holder;
    // The resource whose changes are counted, and the amount last seen.
    Core::ResourceInt* m_counted = nullptr;
    int32_t m_lastCoinAmount = 0;
};

} // namespace Tallowmere::Game
