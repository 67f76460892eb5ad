#include "game/Game/Enemies/EnemyOnShoulder.h"

#include "game/Game/Enemies/RagdollController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

void EnemyOnShoulder::Reflect(Engine::TypeBuilder<EnemyOnShoulder>& t) {
    t.Field("ragdollController", &EnemyOnShoulder::ragdollController);
    t.Field("despawnSeconds", &EnemyOnShoulder::despawnSeconds);
    t.Method("Die", &EnemyOnShoulder::Die);
}

void EnemyOnShoulder::Die() {
    if (dead) return;
    if (m_missing.Check(static_cast<bool>(ragdollController), *this, "ragdollController",
                        "it falls without becoming a ragdoll"))
        ragdollController->RagdollControl(true);
    transform()->SetParent(nullptr);
    Engine::Object::Destroy(gameObject(), despawnSeconds);
    dead = true;
}

void EnemyOnShoulder::OnLevelClosed() {
    LevelBehaviour::OnLevelClosed();
    if (dead) Engine::Object::Destroy(gameObject());
}

} // namespace Tallowmere::Game
