#pragma once
// The coin counter: the amount as text beside a coin image, which is also where collected coins fly to
// (HyperCasualUI::UICollectibleTarget). Each new amount fires its animator's "OnCoinIncreased" trigger
// (also for the same amount) or "OnCoinDecreased", while its scene object is active. HyperCasualUI gives
// every counter the banked amount plus the coins of the level. Owned by HyperCasualUI (coinCounters).

#include "framework/UI/UIElement.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

#include <cstdint>

namespace Tallowmere::UI {

class CoinCounter : public UIElement {
public:
    CoinCounterType coinCounterType = CoinCounterType::Type1;
    // Required by content.
    Engine::Ref<Engine::UIText> coinAmountText;
    Engine::Ref<Engine::UIImage> coinImage;
    Engine::Ref<Engine::Animator> animator;

    static uint32_t OnCoinIncreased();
    static uint32_t OnCoinDecreased();

    CoinCounterType Variant() const { return coinCounterType; }

    void Initialize() override;
    // The last amount given.
    int CoinAmount() const { return coinAmount; }
    void SetCoinAmount(int value);

    static void Reflect(Engine::TypeBuilder<CoinCounter>& t);

private:
    int coinAmount = 0;
};

} // namespace Tallowmere::UI
