#pragma once

#include "framework/Core/CurrencyResource/ResourceHolder.h"

#include "engine/core/Object.h"

#include <string_view>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The game's one resource holder, reached through GameResourceHolder::I. Its whole-number resource "coin"
// is the player's coin balance, kept in the preference store under "coinAmount". It loads the balance at
// its first frame and never writes it before that: a save asked for earlier (the game manager's save at
// the first level-initialized event may run first) would replace the stored balance with the authored
// starting amount. It also saves the balance when the app is paused, since a phone may close a paused app
// without another word. Lives in the main scene; a second holder destroys its own scene object.
class GameResourceHolder : public ResourceHolder {
public:
    static constexpr std::string_view kCoinResource = "coin";
    static constexpr std::string_view kCoinAmountKey = "coinAmount";

    // The first registered holder.
    static inline Engine::Ref<GameResourceHolder> I;

    void Awake() override;
    // Loads the coin balance; does not announce the other resources.
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Sets the coin amount to the stored "coinAmount" (0 when absent); from then on saves are allowed.
    void LoadResources();
    // WriteResources, then makes the store durable. Before the balance was loaded it does nothing.
    void SaveResources();
    // Stores the coin amount under "coinAmount" without making the store durable, so that callers can
    // write it together with other values and save once. False, writing nothing, before the load.
    bool WriteResources();
    bool HasLoadedResources() const { return m_loaded; }

    static void Reflect(Engine::TypeBuilder<GameResourceHolder>& t);

private:
    bool m_loaded = false;
    bool m_refusalLogged = false;
};

} // namespace Tallowmere::Core
