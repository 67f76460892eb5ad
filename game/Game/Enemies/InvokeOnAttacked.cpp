#include "game/Game/Enemies/InvokeOnAttacked.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <algorithm>

namespace Tallowmere::Game {

void InvokeOnAttacked::Reflect(Engine::TypeBuilder<InvokeOnAttacked>& t) {
    t.Field("OnAttacked", &InvokeOnAttacked::OnAttacked);
    t.Field("_collisionTags", &InvokeOnAttacked::_collisionTags).AsTag();
    t.Field("InvokeOnce", &InvokeOnAttacked::InvokeOnce);
}

void InvokeOnAttacked::OnCollisionEnter(const Engine::Collision& collision) {
    Attacked(collision.collider);
}

void InvokeOnAttacked::OnTriggerEnter(Engine::Collider* other) {
    Attacked(other);
}

void InvokeOnAttacked::Attacked(const Engine::Collider* other) {
    if (!other) return;
    const std::string& tag = other->Tag();
    if (std::find(_collisionTags.begin(), _collisionTags.end(), tag) == _collisionTags.end()) return;
    if (InvokeOnce && _isInvoked) return;
    _isInvoked = true;
    OnAttacked.Invoke();
}

} // namespace Tallowmere::Game
