#pragma once

#include "game/Game/Hammer/ParticleOnCollision.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Collider;
class Rigidbody;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// One hammer model: its colliders, switched on while it flies and off in the hand, its body, and its
// contacts. Two hammers that touch make one explosion (the contact reaches both, the first to hear it
// makes it); every contact plays impact particles by the tag of what was hit. Its body is drawn
// interpolated, so that a throw in slow motion, where a physics step comes only every few frames, moves
// smoothly. On each hammer model below a hand rig; the rig's HammerThrower throws it.
class Hammer : public Engine::Component {
public:
    // Spawned where two hammers touch, under the level being played.
    std::vector<Engine::TemplateRef<Engine::GameObject>> explosionTemplates;
    Engine::Ref<ParticleOnCollision> _particleOnCollision;
    // The colliders switched with ToggleColliders; the hammer's own collider when none are authored.
    std::vector<Engine::Ref<Engine::Collider>> _cols;
    // The hammer's own body when not authored.
    Engine::Ref<Engine::Rigidbody> _rb;
    // Blocks a second explosion until the next physics step.
    bool _explosionSpawned = false;

    // Raised whenever a hammer-on-hammer explosion is made.
    static inline Engine::Event<> ExplosionPrompted;

    // Switches every collider of _cols; on is the flight state, off the hand.
    void ToggleColliders(bool val);
    // Whether the colliders were last switched on: the hammer is out of its hand (flying or lying).
    bool IsOutOfHand() const { return m_outOfHand; }
    Engine::Rigidbody* GetRB() const { return _rb.Get(); }

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    static void Reflect(Engine::TypeBuilder<Hammer>& t);

private:
    bool m_outOfHand = false;
    void SpawnExplosion(const Engine::Vector3& point);
};

} // namespace Tallowmere::Game
