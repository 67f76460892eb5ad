#include "framework/UI/Elements/CoinCounter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"

namespace Tallowmere::UI {

void CoinCounter::Reflect(Engine::TypeBuilder<CoinCounter>& t) {
    t.Field("coinCounterType", &CoinCounter::coinCounterType);
    t.Field("coinAmountText", &CoinCounter::coinAmountText).Required();
    t.Field("coinImage", &CoinCounter::coinImage);
    t.Field("animator", &CoinCounter::animator);
}

uint32_t CoinCounter::OnCoinIncreased() {
    static const uint32_t hash = Engine::Animator::StringToHash("OnCoinIncreased");
    return hash;
}

uint32_t CoinCounter::OnCoinDecreased() {
    static const uint32_t hash = Engine::Animator::StringToHash("OnCoinDecreased");
    return hash;
}

void CoinCounter::Initialize() {
    uIElementType = UIElementType::CoinCounter;
    UIElement::Initialize();
}

void CoinCounter::SetCoinAmount(int value) {
    if (animator && uIObject && uIObject->IsActiveInHierarchy())
        animator->SetTrigger(value < coinAmount ? OnCoinDecreased() : OnCoinIncreased());
    coinAmount = value;
    if (coinAmountText) coinAmountText->text = Engine::Text::ToText(value);
}

} // namespace Tallowmere::UI
