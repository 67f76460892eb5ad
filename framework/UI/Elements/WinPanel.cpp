#include "framework/UI/Elements/WinPanel.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"

#include <algorithm>

namespace Tallowmere::UI {

void WinPanel::Reflect(Engine::TypeBuilder<WinPanel>& t) {
    t.Field("winPanelType", &WinPanel::winPanelType);
    t.Field("animator", &WinPanel::animator);
    t.Field("winText", &WinPanel::winText);
    t.Field("claimValueText", &WinPanel::claimValueText);
    t.Field("totalValueText", &WinPanel::totalValueText);
    t.Field("nextLevelButton", &WinPanel::nextLevelButton);
}

const std::array<uint32_t, 3>& WinPanel::StarCount() {
    static const std::array<uint32_t, 3> hashes = {Engine::Animator::StringToHash("Win Screen 1 Star"),
                                                   Engine::Animator::StringToHash("Win Screen 2 Star"),
                                                   Engine::Animator::StringToHash("Win Screen 3 Star")};
    return hashes;
}

void WinPanel::Initialize() {
    uIElementType = UIElementType::WinPanel;
    UIElement::Initialize();
}

void WinPanel::Show() {
    UIElement::Show();
    PlayStarState();
}

void WinPanel::Show(int totalValue, int claimValue) {
    Update(totalValue, static_cast<float>(claimValue));
    Show();
}

void WinPanel::Update(int totalValue, float claimValue) {
    if (claimValueText) claimValueText->text = "x" + Engine::Text::ToText(claimValue);
    if (totalValueText) totalValueText->text = Engine::Text::ToText(totalValue);
}

void WinPanel::Update(const std::string& totalValue, const std::string& claimValue) {
    if (claimValueText) claimValueText->text = claimValue;
    if (totalValueText) totalValueText->text = totalValue;
}

void WinPanel::SetWinText(const std::string& text) {
    if (winText) winText->text = text;
}

void WinPanel::SetStarCount(int starCount) {
    if (!IsStarVersion()) return;
    m_starState = std::clamp(starCount, 1, 3) - 1;
    if (IsShowing()) PlayStarState();
}

void WinPanel::PlayStarState() {
    if (m_starState < 0 || !animator || !animator->IsActiveAndEnabled()) return;
    animator->Play(StarCount()[static_cast<size_t>(m_starState)]);
}

} // namespace Tallowmere::UI
