#include "game/Game/Enemies/ClearEnemiesCondition.h"

#include "game/Game/Enemies/Enemy.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::Game {

void ClearEnemiesCondition::Reflect(Engine::TypeBuilder<ClearEnemiesCondition>& t) {
    t.Field("enemies", &ClearEnemiesCondition::enemies);
}

void ClearEnemiesCondition::Awake() {
    for (const Engine::Ref<Enemy>& entry : enemies) {
        Enemy* enemy = entry.Get();
        if (!enemy) continue;
        Engine::EventToken token = enemy->OnEnemyDeath.Add([this, enemy] { RemoveEnemy(enemy); }, this);
        m_subscriptions.push_back({Engine::Ref<Enemy>(enemy), token});
    }
}

void ClearEnemiesCondition::OnDestroy() {
    for (Subscription& subscription : m_subscriptions)
        if (Enemy* enemy = subscription.enemy.Get()) enemy->OnEnemyDeath.Remove(subscription.token);
    m_subscriptions.clear();
}

bool ClearEnemiesCondition::Evaluate() {
    if (!enemies.empty()) return false;
    OnAnyConditionIsMet.Raise();
    return true;
}

void ClearEnemiesCondition::RemoveEnemy(Enemy* enemy) {
    auto it = std::find_if(enemies.begin(), enemies.end(),
                           [enemy](const Engine::Ref<Enemy>& entry) { return entry.Get() == enemy; });
    if (it != enemies.end()) enemies.erase(it);
}

} // namespace Tallowmere::Game
