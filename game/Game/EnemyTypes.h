#pragma once
// The enemies, bosses, clear conditions and coins that content may name: Enemy, ProjectileEnemy,
// BossScript, RagdollController, WalkTowardsPlayer, EnemyOnShoulder, InvokeOnAttacked,
// ClearEnemiesCondition, ClearBossesCondition, Coin, CoinDrop, CoinDropper, CoinHUD, with the methods that
// authored events call and the animation event "ThrowProjectile". Needs the game's Condition registered
// first; RegisterGameTypes calls it.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Game {

void RegisterEnemyTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Game
