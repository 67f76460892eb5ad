#include "game/Game/Hammer/Hammer.h"

#include "game/Game/Flow/LevelScope.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Game {

void Hammer::Reflect(Engine::TypeBuilder<Hammer>& t) {
    t.Field("explosionTemplates", &Hammer::explosionTemplates);
    t.Field("_particleOnCollision", &Hammer::_particleOnCollision);
    t.Field("_cols", &Hammer::_cols);
    t.Field("_rb", &Hammer::_rb);
    t.Method("ToggleColliders", &Hammer::ToggleColliders);
}

void Hammer::Awake() {
    if (_cols.empty()) {
        if (auto* own = GetComponent<Engine::Collider>()) _cols.emplace_back(own);
    }
    if (!_rb) _rb = GetComponent<Engine::Rigidbody>();
    if (_rb) _rb->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
}

void Hammer::ToggleColliders(bool val) {
    m_outOfHand = val;
    for (const auto& col : _cols)
        if (col) col->SetEnabled(val);
}

void Hammer::FixedUpdate() {
    _explosionSpawned = false;
}

void Hammer::OnCollisionEnter(const Engine::Collision& collision) {
    // A static collider has no body: its own object is the one to look at.
    Engine::GameObject* other = collision.rigidbody
                                    ? collision.rigidbody->gameObject()
                                    : (collision.collider ? collision.collider->gameObject() : nullptr);
    if (Hammer* otherHammer = other ? other->GetComponentInParent<Hammer>() : nullptr) {
        if (otherHammer != this && !_explosionSpawned) {
            _explosionSpawned = true;
            ExplosionPrompted.Raise();
            // The other side hears the same contact in this step: it must not make a second explosion.
            otherHammer->_explosionSpawned = true;
            SpawnExplosion(collision.ContactCount() > 0 ? collision.GetContact(0).point
                                                        : transform()->Position());
        }
    }
    if (_particleOnCollision && collision.collider)
        _particleOnCollision->PlayParticle(collision.collider->Tag());
}

void Hammer::SpawnExplosion(const Engine::Vector3& point) {
    Engine::Transform* parent = LevelScope::SpawnParentOf(this);
    for (const auto& explosion : explosionTemplates) {
        if (!explosion.IsSet()) continue;
        Engine::Instantiate(explosion, point, Engine::Quat::Identity, parent);
    }
}

} // namespace Tallowmere::Game
