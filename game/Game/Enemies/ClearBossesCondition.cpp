#include "game/Game/Enemies/ClearBossesCondition.h"

#include "game/Game/Enemies/BossScript.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::Game {

void ClearBossesCondition::Reflect(Engine::TypeBuilder<ClearBossesCondition>& t) {
    t.Field("bosses", &ClearBossesCondition::bosses);
}

void ClearBossesCondition::Awake() {
    // Empty entries are skipped as the enemies' condition does; they stay in the list.
    for (const Engine::Ref<BossScript>& entry : bosses) {
        BossScript* boss = entry.Get();
        if (!boss) continue;
        Engine::EventToken token = boss->OnBossDeath.Add([this, boss] { RemoveBoss(boss); }, this);
        m_subscriptions.push_back({Engine::Ref<BossScript>(boss), token});
    }
}

void ClearBossesCondition::OnDestroy() {
    for (Subscription& subscription : m_subscriptions)
        if (BossScript* boss = subscription.boss.Get()) boss->OnBossDeath.Remove(subscription.token);
    m_subscriptions.clear();
}

bool ClearBossesCondition::Evaluate() {
    if (!bosses.empty()) return false;
    OnAnyConditionIsMet.Raise();
    return true;
}

void ClearBossesCondition::RemoveBoss(BossScript* boss) {
    auto it = std::find_if(bosses.begin(), bosses.end(),
                           [boss](const Engine::Ref<BossScript>& entry) { return entry.Get() == boss; });
    if (it != bosses.end()) bosses.erase(it);
}

} // namespace Tallowmere::Game
