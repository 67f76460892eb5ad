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
// Once dead it neither runs nor throws. A throw is told in advance: `_tell` (an axe raised, a mark over
// the head) shows from `tellTime` seconds before the throw starts until the projectile leaves the hand,
// so that a player can see which thrower is about to throw.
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
    // Seconds before each throw's animation starts that `_tell` appears; 0: no tell.
    float tellTime = 0.0f;
    // Optional: shown while a throw is being told.
    Engine::Ref<Engine::GameObject> _tell;

    void Update() override;
    void OnBeforeLevelFinished() override;
    // Whether the next throw is being told now.
    bool IsTelling() const { return m_telling; }

    // A projectile at the muzzle, beside the enemy (a child of the enemy's parent), flying at the
    // player's eye at `throwSpeed` and spinning about its right axis. Called by the throw animation.
    void ThrowProjectile();

    static void Reflect(Engine::TypeBuilder<ProjectileEnemy>& t);

private:
    void SetTelling(bool telling);

    bool m_telling = false;
};

} // namespace Tallowmere::Game
