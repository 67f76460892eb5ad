#pragma once
// The win panel: a win text, the claim multiplier ("x1.5") and the total, and a next-level button that
// raises HyperCasualUI's shared next-level event. The WithStars variant also shows one, two or three
// stars: its animator has the states "Win Screen 1 Star" to "Win Screen 3 Star", and SetStarCount picks
// one (fewer than one star shows one, more than three shows three). The chosen state is played again
// whenever the panel is shown, since showing restarts the animator. Owned by HyperCasualUI (winPanels).

#include "framework/UI/UIElement.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

#include <array>
#include <cstdint>
#include <string>

namespace Tallowmere::UI {

class WinPanel : public UIElement {
public:
    WinPanelType winPanelType = WinPanelType::Basic;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::UIText> winText;
    Engine::Ref<Engine::UIText> claimValueText;
    Engine::Ref<Engine::UIText> totalValueText;
    Engine::Ref<Engine::Button> nextLevelButton;

    // The state hashes of "Win Screen 1 Star", "Win Screen 2 Star" and "Win Screen 3 Star".
    static const std::array<uint32_t, 3>& StarCount();

    WinPanelType Variant() const { return winPanelType; }
    bool IsStarVersion() const { return winPanelType == WinPanelType::WithStars; }

    void Initialize() override;
    using UIElement::Show;
    void Show() override;
    // Update, then the base Show.
    void Show(int totalValue, int claimValue);

    // "x" and the claim (locale-free: 2 reads x2, 1.5 reads x1.5), and the total in digits, each on its
    // label when the label is set.
    void Update(int totalValue, float claimValue);
    // The two texts as they are, each on its label when the label is set.
    void Update(const std::string& totalValue, const std::string& claimValue);
    void SetWinText(const std::string& text);

    // On a star version: the star state for `starCount` (clamped to 1..3), played now when the panel is
    // showing and again each time it is shown. A panel without stars ignores it.
    void SetStarCount(int starCount);
    // The index into StarCount() of the chosen state, or -1 while none is chosen.
    int StarState() const { return m_starState; }

    static void Reflect(Engine::TypeBuilder<WinPanel>& t);

private:
    void PlayStarState();

    int m_starState = -1;
};

} // namespace Tallowmere::UI
