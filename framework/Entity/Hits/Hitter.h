#pragma once

#include "framework/Entity/Hits/HitProperties.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class IHittable;

// Hits on contact: a projectile or an aura carries one, its Properties filled by the skill effect that
// made it. Every collision or trigger entry with an object that has an IHittable (an entity's hittable)
// hits it with the record, whatever the other's factions; the exit tells the hittable, so that a status
// applied with RemoveStatusOnExit ends when the hitter leaves, and when the hitter is destroyed every
// such status it applied ends.
class Hitter : public Engine::Component {
public:
    HitProperties Properties;
    float BaseRadius = 10.0f;

    float RadiusMultiplier() const { return m_radiusMultiplier; }
    void SetRadiusMultiplier(float value) { m_radiusMultiplier = value; }
    float Radius() const { return BaseRadius * m_radiusMultiplier; }

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnDestroy() override;

    // hittable.OnHit(this).
    virtual void OnHit(IHittable& hittable);

    static void Reflect(Engine::TypeBuilder<Hitter>& t);

private:
    void Enter(Engine::GameObject* other);
    void Exit(Engine::GameObject* other);

    float m_radiusMultiplier = 1.0f;
};

} // namespace Tallowmere::EntityNamespace
