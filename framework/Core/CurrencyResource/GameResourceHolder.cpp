#include "framework/Core/CurrencyResource/GameResourceHolder.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace Tallowmere::Core {

void GameResourceHolder::Reflect(Engine::TypeBuilder<GameResourceHolder>& t) {
    t.Method("SaveResources", &GameResourceHolder::SaveResources);
}

void GameResourceHolder::Awake() {
    if (!I) I = this;
    if (I.Get() != this) Engine::Object::Destroy(gameObject());
}

void GameResourceHolder::Start() {
    LoadResources();
}

void GameResourceHolder::OnApplicationPause(bool paused) {
    if (paused) SaveResources();
}

void GameResourceHolder::LoadResources() {
    ResourceInt* coin = GetResourceInt(kCoinResource);
    if (!coin) throw std::invalid_argument("The resource \"coin\" of " + Name() + " is not a whole number.");
    const int32_t stored = Engine::PlayerPrefs::GetInt(kCoinAmountKey, 0);
    // A hand-edited or damaged store: the balance is pulled into the range, and that is said once here.
    if (!coin->Range.IsValueInRange(stored))
        Engine::Log::Warning("The saved \"" + std::string(kCoinAmountKey) + "\" is " +
                                 std::to_string(stored) + ", outside the coin's range; the game uses " +
                                 std::to_string(coin->Range.Clamp(stored)) + ".",
                             this);
    coin->SetAmount(stored);
    m_loaded = true;
}

bool GameResourceHolder::WriteResources() {
    if (!m_loaded) {
        // Only the first refusal is logged; later ones just return false.
        if (!m_refusalLogged) {
            m_refusalLogged = true;
            Engine::Log::Info("The coin balance is not saved before it has been loaded.", this);
        }
        return false;
    }
    ResourceInt* coin = GetResourceInt(kCoinResource);
    if (!coin) return false;
    Engine::PlayerPrefs::SetInt(kCoinAmountKey, coin->Amount());
    return true;
}

void GameResourceHolder::SaveResources() {
    // The store is flushed only when a balance was actually written.
    if (WriteResources()) Engine::PlayerPrefs::Save();
}

} // namespace Tallowmere::Core
