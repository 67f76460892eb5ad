#include "samples/runner/RunnerJump.h"

#include "framework/Core/IRunState.h"
#include "framework/Core/InputManager.h"
#include "framework/Player/PlayerMovement.h"
#include "framework/Player/PlayerStates.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Tallowmere::Samples::Runner {

void RunnerJump::Reflect(Engine::TypeBuilder<RunnerJump>& t) {
    t.Field("jumpSpeed", &RunnerJump::jumpSpeed);
    t.Method("Jump", &RunnerJump::Jump);
}

void RunnerJump::Awake() {
    LevelBehaviour::Awake();
    m_movement = GetComponent<Player::PlayerMovement>();
}

void RunnerJump::Start() {
    // The input manager lives in the main scene; every Awake has run by the first frame.
    if (Core::InputManager* input = Core::InputManager::I.Get()) {
        input->OnTouchDown.Add(this, &RunnerJump::TouchDown);
        m_subscribed = true;
    }
}

void RunnerJump::OnDestroy() {
    if (m_subscribed)
        if (Core::InputManager* input = Core::InputManager::I.Get())
            input->OnTouchDown.Remove(this, &RunnerJump::TouchDown);
    LevelBehaviour::OnDestroy();
}

void RunnerJump::OnLevelStarted() {
    m_runStartFrame = Engine::Time::FrameCount();
}

void RunnerJump::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::Space)) Jump();
}

void RunnerJump::TouchDown() {
    Jump();
}

bool RunnerJump::Jump() {
    if (Core::IRunState::OfGameManager() != Core::RunState::InRun) return false;
    if (Engine::Time::FrameCount() <= m_runStartFrame) return false;
    if (!m_movement || !m_movement->_isGrounded || !m_movement->_rb) return false;
    if (m_lastJumpStep == Engine::Time::FixedTime()) return false;
    m_lastJumpStep = Engine::Time::FixedTime();
    // The ground is found a little before the feet touch it: a runner still coming down gets the same
    // take-off as one standing.
    Engine::Rigidbody& body = *m_movement->_rb;
    const float falling = std::min(body.Velocity().y, 0.0f);
    body.AddForce(Engine::Vector3(0.0f, jumpSpeed - falling, 0.0f), Engine::ForceMode::VelocityChange);
    if (Player::PlayerStates* states = Player::PlayerStates::I.Get())
        states->SetCurrentState(Player::States::Jump);
    ++m_jumps;
    return true;
}

} // namespace Tallowmere::Samples::Runner
