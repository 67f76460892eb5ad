#include "framework/Player/PlayerMovement.h"

#include "framework/Player/PlayerStates.h"

#include "framework/Core/Helpers/Ext.h"
#include "framework/Core/IRunState.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Tallowmere::Player {

void PlayerMovement::Reflect(Engine::TypeBuilder<PlayerMovement>& t) {
    t.Field("gainSpeedOnlyWhileRunning", &PlayerMovement::gainSpeedOnlyWhileRunning);
    t.Field("accelerationSpeed", &PlayerMovement::accelerationSpeed);
    t.Field("RunSpeed", &PlayerMovement::RunSpeed);
    t.Field("groundCheckLayerMask", &PlayerMovement::groundCheckLayerMask);
    t.Field("_isMovementOverriden", &PlayerMovement::_isMovementOverriden);
}

namespace {
const Engine::Vector3 kForward{0.0f, 0.0f, 1.0f};
const Engine::Vector3 kDown{0.0f, -1.0f, 0.0f};
} // namespace

PlayerMovement::RayLayout PlayerMovement::LayoutFor(float length) {
    RayLayout layout;
    layout.count = std::max(2, Engine::Mathf::RoundToInt(length / _rayGap));
    layout.spacing = length / static_cast<float>(layout.count - 1);
    return layout;
}

void PlayerMovement::Awake() {
    Singleton::Awake();
    _rb = GetComponent<Engine::Rigidbody>();
    _boxCollider = GetComponent<Engine::BoxCollider>();
    _states = GetComponent<PlayerStates>();
}

void PlayerMovement::Start() {
    UpdateRayLayout();
}

void PlayerMovement::FixedUpdate() {
    HandleMovement();
}

bool PlayerMovement::CanMove() const {
    // No game manager, or one without a run state, is no run: the runner waits.
    const std::optional<Core::RunState> state = Core::IRunState::OfGameManager();
    return state && *state != Core::RunState::Initialized;
}

PlayerStates* PlayerMovement::StatesComponent() const {
    return _states ? _states.Get() : PlayerStates::I.Get();
}

void PlayerMovement::UpdateRayLayout() {
    if (!_boxCollider) return;
    Engine::Bounds bounds = _boxCollider->WorldBounds();
    bounds.Expand(-2.0f * _skinWidth);
    // The rays lie along the run (z), so they are spaced by the collider's extent along z.
    const RayLayout layout = LayoutFor(bounds.Size().z);
    _verticalRayCount = layout.count;
    _verticalRaySpacing = layout.spacing;
    // The rays start at the middle height and reach as deep as from the bottom: a landing body sinks a
    // little into the ground for a few steps, and a ray starting inside the ground would not see it.
    _raycastOrigin = Engine::Vector3(bounds.Min().x, bounds.center.y, bounds.Min().z);
    m_rayLength = bounds.extents.y + kRayLength;
}

bool PlayerMovement::CheckGround() {
    UpdateRayLayout();
    if (!_boxCollider) return false;
    for (int i = 0; i < _verticalRayCount; ++i) {
        const Engine::Vector3 origin =
            _raycastOrigin + kForward * (_verticalRaySpacing * static_cast<float>(i));
        Engine::RaycastHit hit;
        // Triggers (coins, pads, the finish) are never ground, and must not hide the ground beneath them.
        if (Engine::Physics::Raycast(origin, kDown, hit, m_rayLength, groundCheckLayerMask,
                                     Engine::QueryTriggerInteraction::Ignore))
            return true;
    }
    return false;
}

void PlayerMovement::HandleMovement() {
    if (_isMovementOverriden || !CanMove() || !_rb) return;

    _wasGrounded = _isGrounded;
    _isGrounded = false;
    const float step = Engine::Time::FixedDeltaTime();
    const Engine::Vector3 velocity = _rb->Velocity();
    if (velocity.y * step <= kRisingStep) _isGrounded = CheckGround();

    if (_wasGrounded && !_isGrounded) LeaveGround();
    if (!_wasGrounded && _isGrounded) TouchGround();

    if (!(gainSpeedOnlyWhileRunning && !_isGrounded) && velocity.z < RunSpeed)
        _rb->AddForce(kForward * accelerationSpeed, Engine::ForceMode::Force);

    if (!_isGrounded && Core::Ext::Format(velocity.y, 3) < 0.0f) {
        if (PlayerStates* states = StatesComponent()) states->SetCurrentState(States::FlyToFall);
        LeaveGround();
    }
}

void PlayerMovement::TouchGround() {
    if (PlayerStates* states = StatesComponent()) states->SetCurrentState(States::Run);
    OnTouchGround.Raise();
}

void PlayerMovement::LeaveGround() {
    _isGrounded = false;
    OnLeaveGround.Raise();
}

} // namespace Tallowmere::Player
