#pragma once
// The enemies, bosses, clear conditions and coins that content may name: Enemy, ProjectileEnemy,
// BossScript, RagdollController, WalkTowardsPlayer, EnemyOnShoulder, InvokeOnAttacked,
// ClearEnemiesCondition, ClearBossesCondition, Coin, CoinDrop, CoinDropper, CoinHUD, with the methods that
// authored events and animation events call (the throw clip's "ThrowProjectile"). Needs the game's
// Condition registered first; RegisterGameTypes calls it.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Game {

void RegisterEnemyTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Game
