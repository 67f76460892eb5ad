#pragma once

#include "game/Game/Enemies/Enemy.h"

#include "engine/content/TemplateRef.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// An enemy that keeps its distance and throws at the player's eye: during the run, while its move
// conditions hold, it fires the animator trigger "Throw" once every `projectileFrequency` seconds, and
// the throw animation's event calls ThrowProjectile(). It runs while it is at least `stopDistance` from
// the player and stands closer than that. Its per-frame step replaces the enemy's (no attack check).
// Once dead it neither runs nor throws.
class ProjectileEnemy final : public Enemy {
public:
    // Seconds between two throws.
    float projectileFrequency = 2.0f;
    // The enemy runs while at least this far from the player (world units), and stands otherwise.
    float stopDistance = 10.0f;
    // Spin of the projectile.
    float knifeTorque = 0.0f;
    // The projectile, with a rigid body.
    Engine::TemplateRef<> projectile;
    // Where projectiles appear.
    Engine::Ref<Engine::Transform> projectileMuzzle;
    // Projectile speed, world units per second.
    float throwSpeed = 10.0f;
    // Seconds accumulated toward the next throw.
    float t = 0.0f;

    void Update() override;

    // A projectile at the muzzle, beside the enemy (a child of the enemy's parent), flying at the
    // player's eye at `throwSpeed` and spinning about its right axis. Called by the throw animation.
    void ThrowProjectile();

    static void Reflect(Engine::TypeBuilder<ProjectileEnemy>& t);
};

} // namespace Tallowmere::Game
