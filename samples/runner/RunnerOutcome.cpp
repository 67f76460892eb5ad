#include "samples/runner/RunnerOutcome.h"

#include "samples/runner/RunnerGameManager.h"
#include "samples/runner/RunnerObstacle.h"

#include "framework/Player/PlayerCollisions.h"
#include "framework/Player/PlayerMovement.h"
#include "framework/Player/PlayerStates.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Samples::Runner {

void RunnerOutcome::Reflect(Engine::TypeBuilder<RunnerOutcome>& t) {
    t.Field("fallHeight", &RunnerOutcome::fallHeight);
}

void RunnerOutcome::Awake() {
    m_movement = GetComponent<Player::PlayerMovement>();
    Player::PlayerCollisions::OnPlayerCollisionEnter.Add(this, &RunnerOutcome::Hit);
}

void RunnerOutcome::OnDestroy() {
    Player::PlayerCollisions::OnPlayerCollisionEnter.Remove(this, &RunnerOutcome::Hit);
}

bool RunnerOutcome::Lose(const char* why) {
    RunnerGameManager* manager = RunnerGameManager::Current();
    if (!manager || manager->CurrentRunState() != Core::RunState::InRun) return false;
    Engine::Log::Info(why, this);
    manager->FinishLevel(false);
    return true;
}

void RunnerOutcome::Hit(const Engine::Collision& collision) {
    if (m_crashed || !collision.collider || !collision.collider->GetComponentInParent<RunnerObstacle>())
        return;
    if (!Lose("The runner crashed.")) return;
    m_crashed = true;
    if (Player::PlayerStates* states = Player::PlayerStates::I.Get())
        states->SetCurrentState(Player::States::Death);
    // The crash stops the run: the kit no longer pushes the runner on.
    if (m_movement) {
        m_movement->_isMovementOverriden = true;
        if (m_movement->_rb)
            m_movement->_rb->SetVelocity(Engine::Vector3(0.0f, m_movement->_rb->Velocity().y, 0.0f));
    }
}

void RunnerOutcome::FixedUpdate() {
    if (m_fell || transform()->Position().y >= fallHeight) return;
    if (!Lose("The runner fell.")) return;
    m_fell = true;
    if (Player::PlayerStates* states = Player::PlayerStates::I.Get())
        states->SetCurrentState(Player::States::Fall);
}

} // namespace Tallowmere::Samples::Runner
