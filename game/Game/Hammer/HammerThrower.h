#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Economy/IUpgradeable.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Animator;
class Rigidbody;
class TrailRenderer;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class Hammer;
class HeatSeakingHammer;
class SelectObjectWithModifier;

// Throws the hammer of one hand rig and brings it back. Aiming casts a ray from the main camera through a
// screen point; the throw frees the hammer as a rigid body under the level, with a push along the aim and
// a spin; after _hammerRetrieveWaitTime the hammer is flown back to the hand (its speed growing over the
// first second, never overshooting the hand in one physics step) until it is within
// _hammerCatchDistance, or snapped back after hammerTeleportationTime seconds of return flight. Aiming at
// a hammer lying in the level makes the throw _hammerFoundMultiplier times stronger and homes onto it.
// The rig's animator gets "IsTargeting", "IsThrown" and "IsCaught". The hammer model is chosen by
// HammerSelector when a level is initialized (the thrower is an upgradeable). The player decides what to
// aim and throw; on each hand rig of the player.
class HammerThrower : public Core::LevelBehaviour, public IUpgradeable {
public:
    // Animator triggers, hashed once for all throwers.
    static const uint32_t IsTargetingHash;
    static const uint32_t IsThrownHash;
    static const uint32_t IsCaughtHash;

    // The returning hammer is caught closer than this to the hand point.
    float _hammerCatchDistance = 0.5f;
    // Degrees per second of the rig's return to its rest rotation after a throw.
    float _rotationSpeed = 1.0f;
    // Easing of that return, over the fraction of its duration.
    Engine::Curve _rotateCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _throwSpeed = 1.0f;
    // Seconds of flight (scaled time) before the hammer starts coming back.
    float _hammerRetrieveWaitTime = 0.0f;
    Engine::Ref<Engine::Animator> _animator;
    // Spin given at launch about the hammer's own right axis.
    float _hammerTorque = 0.0f;
    // Full return speed, world units per second.
    float _hammerRetrieveVelocity = 100.0f;
    // Every layer but "Ignore Raycast" unless authored.
    Engine::LayerMask RayLayerMask = Engine::Physics::DefaultRaycastLayers();
    Engine::Ref<SelectObjectWithModifier> HammerSelector;
    // After this much return time the hammer is snapped into the hand wherever it is.
    float hammerTeleportationTime = 10.0f;
    float _hammerFoundMultiplier = 1.5f;
    float _defaultMultiplier = 1.0f;
    // The layer the hammer flies home on, one that meets no other hammer (nor the player), so that two
    // hammers crossing on their way back do not blow up in the player's face; back on its own layer in
    // the hand. -1: it keeps its layer.
    int _returningLayer = -1;

    // Raised each time the hammer is back in the hand.
    Engine::Event<> HammerCaught;

    // --- Aiming and throwing ---
    // Begins aiming at a screen point (pixels; z is ignored).
    void StartTargeting(const Engine::Vector3& target);
    // Updates the aim while dragging.
    void SetTargetDirection(const Engine::Vector3& target);
    void Throw();
    // Ends aiming and turns the rig back to rest.
    void StopTargeting();
    // Calls the hammer back at once; it starts coming back in the next frame.
    void BruteRetrieve();
    void LoadUpgrade() override;

    // The hammer is out of the hand.
    bool HasThrown() const { return m_hasThrown; }
    void SetHasThrown(bool thrown) { m_hasThrown = thrown; }
    bool IsTargeting() const { return _isTargeting; }
    bool IsRetrieving() const { return RetrieveRoutine.IsRunning(); }

    // --- State, readable ---
    Hammer* HammerScript() const;
    HeatSeakingHammer* HammerHeatSeek() const;
    Hammer* AimedHammer() const;
    bool AimedAtHammer() const { return aimedAtHammer; }
    const Engine::Vector3& CurrentDirection() const { return _currentDirection; }
    float ThrowPowerMultiplier() const { return _throwPowerMultiplier; }
    const Engine::Quaternion& StartingRotation() const { return _startingRotation; }
    const Engine::Vector3& StartingHammerLocalPosition() const { return _startingHammerLocalPosition; }
    const std::vector<Engine::Ref<Engine::TrailRenderer>>& HammerTrails() const { return hammerTrails; }

    // --- Handlers ---
    void Awake() override;
    void OnDestroy() override;
    void OnLevelStarted() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<HammerThrower>& t);

private:
    // Flies the hammer back after `wait` seconds and catches it.
    Engine::Sequence Retrieve(float wait);
    Engine::Sequence ReturnToRest(Engine::Quaternion target, float speed);
    void Catch();
    // Colliders off and trails off (in the hand) or on (in flight).
    void SetFlightState(bool flying);
    // The hammer on its returning layer, or back on its own.
    void SetReturning(bool returning);
    void PutHammerInHand();
    // The unit vector from the hammer to the aim ray's hit, or the ray's direction; whether it hit, and
    // the collider's hammer when it hit one.
    bool AimRay(const Engine::Vector3& screenPoint, Hammer*& hitHammer);
    Engine::Vector3 HammerPosition() const;

    bool m_hasThrown = false;
    Engine::Ref<Hammer> _hammerScript;
    Engine::Ref<HeatSeakingHammer> _hammerHeatSeek;
    Engine::Ref<Hammer> aimedHammer;
    bool aimedAtHammer = false;
    std::vector<Engine::Ref<Engine::TrailRenderer>> hammerTrails;
    Engine::Ref<Engine::Rigidbody> _hammerRigidbody;
    Engine::Ref<Engine::Transform> _hammerParent;
    Engine::Vector3 _startingHammerLocalPosition{0.0f};
    Engine::Quaternion _startingHammerLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Quaternion _startingRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The hammer's own layer while it is on the returning one; -1 when it is not.
    int m_ownLayer = -1;
    Engine::Vector3 _currentDirection{0.0f, 0.0f, 1.0f};
    float _throwPowerMultiplier = 1.0f;
    bool _isTargeting = false;
    Engine::SequenceHandle _resetRoutine;
    Engine::SequenceHandle RetrieveRoutine;

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
