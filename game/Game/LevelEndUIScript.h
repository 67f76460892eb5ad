#pragma once

#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"
#include "framework/Core/LevelBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UIText.h"

#include <string>

namespace Tallowmere::Game {

// The level-end screen: the win or lose screen with the coins earned in the level ("+25¤"), and the
// vignette object shown from the moment the level is decided. The earnings are fed by authored events
// through IncrementEarning; the coin balance at the level's start and end is noted as well.
class LevelEndUIScript final : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::GameObject> winUI;
    Engine::Ref<Engine::GameObject> loseUI;
    Engine::Ref<Engine::GameObject> beforeLoseVingnette;
    Engine::Ref<Engine::UIText> EarningsText;
    Engine::Ref<Engine::UIText> EarningsTextLose;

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

    // Adds to the earnings and shows them in both labels.
    void IncrementEarning(int amount);

    // "+" earnings "¤": "+0¤", "+25¤".
    static std::string EarningsLabel(int earnings);

private:
    void HideScreens();
    // The coin resource while its holder lives, else null.
    Core::ResourceInt* Coins() const;
    void ShowEarnings(Engine::UIText* label) const;

    Engine::Ref<Core::GameResourceHolder> m_holder;
};

} // namespace Tallowmere::Game
