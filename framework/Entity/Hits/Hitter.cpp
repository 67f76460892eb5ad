#include "framework/Entity/Hits/Hitter.h"

#include "framework/Entity/FlagsCodec.h"
#include "framework/Entity/Hits/IHittable.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"

namespace Tallowmere::EntityNamespace {

void Hitter::Reflect(Engine::TypeBuilder<Hitter>& t) {
    t.Field("Properties", &Hitter::Properties);
    t.Field("BaseRadius", &Hitter::BaseRadius);
    t.Property("RadiusMultiplier", &Hitter::RadiusMultiplier, &Hitter::SetRadiusMultiplier);
}

void Hitter::Enter(Engine::GameObject* other) {
    if (!other) return;
    if (IHittable* hittable = other->GetComponent<IHittable>()) OnHit(*hittable);
}

void Hitter::Exit(Engine::GameObject* other) {
    if (!other) return;
    if (IHittable* hittable = other->GetComponent<IHittable>()) hittable->OnHitterExit(*this);
}

void Hitter::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.collider) Enter(collision.collider->gameObject());
}

void Hitter::OnTriggerEnter(Engine::Collider* other) {
    if (other) Enter(other->gameObject());
}

void Hitter::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (collision.collider) Enter(collision.collider->gameObject());
}

void Hitter::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (other) Enter(other->gameObject());
}

void Hitter::OnCollisionExit(const Engine::Collision& collision) {
    if (collision.collider) Exit(collision.collider->gameObject());
}

void Hitter::OnTriggerExit(Engine::Collider* other) {
    if (other) Exit(other->gameObject());
}

void Hitter::OnCollisionExit2D(const Engine::Collision2D& collision) {
    if (collision.collider) Exit(collision.collider->gameObject());
}

void Hitter::OnTriggerExit2D(Engine::Collider2D* other) {
    if (other) Exit(other->gameObject());
}

void Hitter::OnDestroy() {
    Properties.OnHitterDestroyed();
}

void Hitter::OnHit(IHittable& hittable) {
    hittable.OnHit(*this);
}

} // namespace Tallowmere::EntityNamespace
