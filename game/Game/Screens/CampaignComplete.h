#pragma once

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

// The moment after the last level of the list is won: `_panel` shows (and `_hiddenWhileShown`, the win
// screen's usual title, hides) with the totals in `_totalsText` ("All 20 levels won", the coins, the tries
// of this launch). The next level button then goes on with the cycle as the level list says. Hidden again
// at the next level initialized. In the main scene, on the level-end screens.
class CampaignComplete final : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::UIText> _totalsText;
    Engine::Ref<Engine::GameObject> _hiddenWhileShown;

    void OnLevelInitialized() override;
    void OnLevelFinished(bool success) override;

    bool IsShown() const { return m_shown; }
    // The totals line: "All 20 levels won\n340 coins, 27 tries" (one try: "1 try").
    static std::string TotalsLabel(int levels, int coins, int tries);

    static void Reflect(Engine::TypeBuilder<CampaignComplete>& t);

private:
    void Show(bool shown);

    bool m_shown = false;
    // Levels played to a decision since the launch: every try counts, won or lost.
    int m_tries = 0;
};

} // namespace Tallowmere::Game
