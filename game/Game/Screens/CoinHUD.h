#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace Tallowmere::Core {
class GameResourceHolder;
class ResourceInt;
} // namespace Tallowmere::Core
namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class UIText;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// The coin counter of the heads-up display: shows the coin balance and publishes where on the screen it
// stands, which is where earned coins fly to. A UI element on a screen-space canvas (its world position
// is its pivot in screen pixels). The label follows every change of the balance.
class CoinHUD final : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::UIText> _coinValueText;

    // The counter's position: x and y are screen pixels. Published when the counter starts.
    static inline Engine::Vector3 Position{0.0f};

    void Start() override;
    // Takes the "coin" resource, shows its amount and follows its changes.
    void OnLevelInitialized() override;
    void OnDestroy() override;

    // Shows the resource's current amount (when the resource has been taken).
    void UpdateCoinHUD();

    // The resource shown, or null before the first level-initialized event or once its holder is gone.
    Core::ResourceInt* Resource() const;

    static void Reflect(Engine::TypeBuilder<CoinHUD>& t);

private:
    void AmountChanged(int32_t amount);
    void StopFollowing();
    void Show(int32_t amount);

    Engine::Ref<Core::GameResourceHolder> m_holder;
    Core::ResourceInt* _resource = nullptr;
    Engine::EventToken m_following;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
