#include "game/Game/Enemies/HitsLeftDisplay.h"

#include "game/Game/Enemies/BossScript.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void HitsLeftDisplay::Reflect(Engine::TypeBuilder<HitsLeftDisplay>& t) {
    t.Field("boss", &HitsLeftDisplay::boss);
    t.Field("pips", &HitsLeftDisplay::pips);
}

void HitsLeftDisplay::Start() {
    if (!boss) boss = GetComponentInParent<BossScript>();
    m_missing.Check(static_cast<bool>(boss), *this, "boss", "it shows no hits");
    Update();
}

void HitsLeftDisplay::Update() {
    const int left = boss && !boss->IsDead() ? boss->HitsLeft() : 0;
    if (left != m_shown) Show(left);
}

void HitsLeftDisplay::Show(int left) {
    m_shown = left;
    for (size_t i = 0; i < pips.size(); ++i)
        if (pips[i]) pips[i]->SetActive(static_cast<int>(i) < left);
}

} // namespace Tallowmere::Game
