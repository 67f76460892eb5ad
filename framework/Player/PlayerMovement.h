#pragma once

#include "framework/Core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
class BoxCollider;
class Rigidbody;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::Player {

class PlayerStates;

// Runs the runner forward (world +z) and finds the ground under it, once per physics step: a row of rays
// straight down, laid along the run just inside its box collider and reaching 0.1 below it, tells
// whether it stands on something that is not a trigger; below RunSpeed a forward force pushes it on. It does
// nothing while the game manager's run has not started (Initialized, or no game manager, or a manager
// that keeps no run state) or while another system has taken the movement over. Needs a Rigidbody and a
// BoxCollider on its object; one of the runner's five components, reached through PlayerMovement::I.
//
//   PlayerMovement::OnTouchGround.Add(this, &Dust::Puff);   // class-wide events
//   PlayerMovement::I->_isMovementOverriden = true;         // a cut-scene moves the runner itself
class PlayerMovement final : public Core::Singleton<PlayerMovement> {
public:
    // Inset of the ray origins from the collider's faces.
    static constexpr float _skinWidth = 0.015f;
    // Wanted distance between two ground rays.
    static constexpr float _rayGap = 0.2f;
    // How far below the shrunk collider's bottom the rays reach (0.1 below the collider).
    static constexpr float kRayLength = 0.115f;
    // An upward speed x step above this skips the ground check: the runner is taking off.
    static constexpr float kRisingStep = 0.1f;

    // When true, no forward force while airborne.
    bool gainSpeedOnlyWhileRunning = false;
    // The forward force (ForceMode::Force) while below RunSpeed.
    float accelerationSpeed = 10.0f;
    // World units per second of forward speed above which no force is applied.
    float RunSpeed = 7.0f;
    // What counts as ground.
    Engine::LayerMask groundCheckLayerMask = Engine::LayerMask::Everything();

    // Found on this object at creation.
    Engine::Ref<Engine::Rigidbody> _rb;
    Engine::Ref<Engine::BoxCollider> _boxCollider;
    // Ground found in the last physics step, and in the step before.
    bool _isGrounded = false;
    bool _wasGrounded = false;
    // While true this component does nothing: another system moves the runner.
    bool _isMovementOverriden = false;

    // The ground rays of the last step: how many, how far apart, and where the first starts (the shrunk
    // bounds' minimum x and z, at their middle height).
    int _verticalRayCount = 0;
    float _verticalRaySpacing = 0.0f;
    Engine::Vector3 _raycastOrigin{0.0f};

    // Landing, and leaving the ground (raised in every step of a fall).
    static inline Engine::Event<> OnTouchGround;
    static inline Engine::Event<> OnLeaveGround;

    struct RayLayout {
        int count = 2;
        float spacing = 0.0f;
    };
    // The rays over a row `length` long (the shrunk collider's extent along the row): length / _rayGap
    // rounded halves to even, at least 2, spread evenly from one end to the other.
    static RayLayout LayoutFor(float length);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // One physics step of the runner: ground check, landing or leaving, running, fall check.
    void HandleMovement();
    // Whether the run state lets the runner move now.
    bool CanMove() const;

    static void Reflect(Engine::TypeBuilder<PlayerMovement>& t);

private:
    // The rays laid from the collider's present bounds: the origins follow the body.
    void UpdateRayLayout();
    bool CheckGround();
    void TouchGround();
    void LeaveGround();
    PlayerStates* StatesComponent() const;

    Engine::Ref<PlayerStates> _states;
    float m_rayLength = kRayLength;
};

} // namespace Tallowmere::Player
