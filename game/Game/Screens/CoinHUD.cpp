#include "game/Game/Screens/CoinHUD.h"

#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"

#include <string>

namespace Tallowmere::Game {

void CoinHUD::Reflect(Engine::TypeBuilder<CoinHUD>& t) {
    t.Field("_coinValueText", &CoinHUD::_coinValueText);
    t.Method("UpdateCoinHUD", &CoinHUD::UpdateCoinHUD);
}

void CoinHUD::Start() {
    Position = transform()->Position();
}

void CoinHUD::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    if (!m_missing.Check(static_cast<bool>(Core::GameResourceHolder::I), *this, "coin holder",
                         "it shows no balance"))
        return;
    StopFollowing();
    m_holder = Core::GameResourceHolder::I.Get();
    _resource = m_holder->GetResourceInt(Core::GameResourceHolder::kCoinResource);
    if (!_resource) return;
    // The scene cannot bind the resource's change event (a code event), so the counter follows it
    // itself; otherwise the label would keep the balance of the level start.
    m_following =
        _resource->OnAmountChanged.AddListener([this](int32_t amount) { AmountChanged(amount); }, this);
    Show(_resource->Amount());
}

void CoinHUD::OnDestroy() {
    StopFollowing();
    LevelBehaviour::OnDestroy();
}

void CoinHUD::UpdateCoinHUD() {
    if (Core::ResourceInt* resource = Resource()) Show(resource->Amount());
}

Core::ResourceInt* CoinHUD::Resource() const {
    return m_holder ? _resource : nullptr;
}

void CoinHUD::AmountChanged(int32_t) {
    UpdateCoinHUD();
}

void CoinHUD::StopFollowing() {
    if (Core::ResourceInt* resource = Resource(); resource && m_following)
        resource->OnAmountChanged.RemoveListener(m_following);
    m_following = {};
}

void CoinHUD::Show(int32_t amount) {
    if (m_missing.Check(static_cast<bool>(_coinValueText), *this, "_coinValueText",
                        "the balance is not shown"))
        _coinValueText->text = std::to_string(amount);
}

} // namespace Tallowmere::Game
