#include "game/Game/Hammer/HammerThrower.h"

#include "game/Game/Economy/UpgradeLoader.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/LevelScope.h"
#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Hammer/HeatSeakingHammer.h"
#include "game/Game/Hammer/SelectObjectWithModifier.h"

#include "framework/Core/Helpers/HelperFunctions.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>

namespace Tallowmere::Game {

void HammerThrower::Reflect(Engine::TypeBuilder<HammerThrower>& t) {
    t.Field("_hammerCatchDistance", &HammerThrower::_hammerCatchDistance);
    t.Field("_rotationSpeed", &HammerThrower::_rotationSpeed);
    t.Field("_rotateCurve", &HammerThrower::_rotateCurve);
    t.Field("_throwSpeed", &HammerThrower::_throwSpeed);
    t.Field("_hammerRetrieveWaitTime", &HammerThrower::_hammerRetrieveWaitTime);
    t.Field("_animator", &HammerThrower::_animator);
    t.Field("_hammerTorque", &HammerThrower::_hammerTorque);
    t.Field("_hammerRetrieveVelocity", &HammerThrower::_hammerRetrieveVelocity);
    t.Field("RayLayerMask", &HammerThrower::RayLayerMask);
    t.Field("HammerSelector", &HammerThrower::HammerSelector);
    t.Field("hammerTeleportationTime", &HammerThrower::hammerTeleportationTime);
    t.Field("_hammerFoundMultiplier", &HammerThrower::_hammerFoundMultiplier);
    t.Field("_defaultMultiplier", &HammerThrower::_defaultMultiplier);
    t.Field("_returningLayer", &HammerThrower::_returningLayer).AsLayer();
    t.Method("Throw", &HammerThrower::Throw);
    t.Method("StopTargeting", &HammerThrower::StopTargeting);
    t.Method("BruteRetrieve", &HammerThrower::BruteRetrieve);
    t.Method("LoadUpgrade", &HammerThrower::LoadUpgrade);
}

using Engine::Vector3;

const uint32_t HammerThrower::IsTargetingHash = Engine::Animator::StringToHash("IsTargeting");
const uint32_t HammerThrower::IsThrownHash = Engine::Animator::StringToHash("IsThrown");
const uint32_t HammerThrower::IsCaughtHash = Engine::Animator::StringToHash("IsCaught");

namespace {
constexpr float kMinDistance = 0.00001f;

// The unit vector from `from` to `to`, zero when the two are closer than kMinDistance.
Vector3 DirectionTo(const Vector3& from, const Vector3& to) {
    Vector3 d = to - from;
    float length = Engine::Vec::Magnitude(d);
    return length < kMinDistance ? Vector3(0.0f) : d / length;
}

} // namespace

Hammer* HammerThrower::HammerScript() const {
    return _hammerScript.Get();
}
HeatSeakingHammer* HammerThrower::HammerHeatSeek() const {
    return _hammerHeatSeek.Get();
}
Hammer* HammerThrower::AimedHammer() const {
    return aimedHammer.Get();
}

void HammerThrower::Awake() {
    LevelBehaviour::Awake();
    // Every trail of the rig, also those of the hammer models not chosen yet.
    for (Engine::TrailRenderer* trail : gameObject()->GetComponentsInChildren<Engine::TrailRenderer>(true))
        hammerTrails.emplace_back(trail);
    UpgradeLoader::Register(this);
}

void HammerThrower::OnDestroy() {
    UpgradeLoader::Unregister(this);
    LevelBehaviour::OnDestroy();
}

void HammerThrower::LoadUpgrade() {
    if (!HammerSelector) {
        m_missing.Report(*this, "HammerSelector", "it keeps the hammer it has");
        return;
    }
    // One selection serves both look-ups: selecting again would only switch the same model off and on.
    Engine::GameObject* chosen = HammerSelector->Select();
    _hammerScript = chosen ? chosen->GetComponent<Hammer>() : nullptr;
    _hammerHeatSeek = chosen ? chosen->GetComponent<HeatSeakingHammer>() : nullptr;
}

void HammerThrower::OnLevelStarted() {
    LevelBehaviour::OnLevelStarted();
    // The model is chosen again as the run starts, whatever the level-initialized loading did: a hammer
    // bought on this start screen is then in the hand, and so is the model of a thrower that missed that
    // loading (no loader in the scene, or one that heard the event before this level came to life).
    LoadUpgrade();
    if (!_hammerScript) {
        m_missing.Report(*this, "hammer", "it cannot throw");
        return;
    }
    _hammerRigidbody = _hammerScript->GetRB();
    SetFlightState(false);
    Engine::Transform* hammer = _hammerScript->transform();
    _hammerParent = hammer->Parent();
    _startingRotation = transform()->LocalRotation();
    _startingHammerLocalPosition = hammer->LocalPosition();
    _startingHammerLocalRotation = hammer->LocalRotation();
    _isTargeting = false;
    m_hasThrown = false;
    if (_hammerRigidbody) _hammerRigidbody->SetIsKinematic(true);
}

void HammerThrower::Update() {
    if (m_hasThrown || !_hammerScript || !LevelScope::IsInRun()) return;
    PutHammerInHand();
}

void HammerThrower::PutHammerInHand() {
    if (!_hammerScript) return;
    _hammerScript->transform()->SetLocalPositionAndRotation(_startingHammerLocalPosition,
                                                            _startingHammerLocalRotation);
}

Vector3 HammerThrower::HammerPosition() const {
    return _hammerScript ? _hammerScript->transform()->Position() : transform()->Position();
}

bool HammerThrower::AimRay(const Vector3& screenPoint, Hammer*& hitHammer) {
    hitHammer = nullptr;
    Engine::Camera* camera = Core::HelperFunctions::Camera();
    if (!camera) {
        m_missing.Report(*this, "main camera to aim with", "the aim stays as it is");
        return false;
    }
    Engine::Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(ray, hit, Engine::Physics::Infinity, RayLayerMask)) {
        _currentDirection = DirectionTo(HammerPosition(), hit.point);
        hitHammer = hit.collider->GetComponentInParent<Hammer>();
        return true;
    }
    _currentDirection = Engine::Vec::Normalized(ray.direction);
    return false;
}

void HammerThrower::StartTargeting(const Vector3& target) {
    StopSequence(_resetRoutine);
    _isTargeting = true;
    Hammer* hitHammer = nullptr;
    AimRay(target, hitHammer);
    if (_animator) _animator->SetTrigger(IsTargetingHash);
}

void HammerThrower::SetTargetDirection(const Vector3& target) {
    Hammer* hitHammer = nullptr;
    AimRay(target, hitHammer);
    if (hitHammer) {
        aimedHammer = hitHammer;
        aimedAtHammer = true;
        _throwPowerMultiplier = _hammerFoundMultiplier;
    } else {
        aimedAtHammer = false;
        _throwPowerMultiplier = _defaultMultiplier;
    }
    transform()->SetRotation(Engine::Quat::LookRotation(_currentDirection));
    PutHammerInHand();
}

void HammerThrower::Throw() {
    if (!_animator || !_hammerRigidbody || !_hammerScript) {
        m_missing.Report(*this, !_animator ? "animator" : "hammer body", "it does not throw");
        return;
    }
    m_hasThrown = true;
    _animator->SetTrigger(IsThrownHash);
    SetFlightState(true);

    Engine::Transform* hammer = _hammerScript->transform();
    // Under the level it was thrown in: it moves in world space now and leaves with that level.
    hammer->SetParent(LevelScope::SpawnParentOf(this), true);
    _hammerRigidbody->SetIsKinematic(false);
    _hammerRigidbody->AddForce(_currentDirection * _throwSpeed * _throwPowerMultiplier,
                               Engine::ForceMode::VelocityChange);
    _hammerRigidbody->AddTorque(hammer->Right() * _hammerTorque, Engine::ForceMode::Force);
    // Homing belongs to one throw: a target from an earlier throw would steer this one. A throw without a
    // drag keeps the aim of the last one, but never homes onto a hammer that is back in its hand (or gone):
    // that would steer the throw into the hand.
    if (_hammerHeatSeek) {
        _hammerHeatSeek->StopMagnet();
        if (aimedAtHammer && aimedHammer && aimedHammer->IsOutOfHand())
            _hammerHeatSeek->StartMagnet(aimedHammer->transform(), _throwPowerMultiplier * _throwSpeed);
    }
    if (!RetrieveRoutine.IsRunning()) RetrieveRoutine = StartSequence(Retrieve(_hammerRetrieveWaitTime));
    StopTargeting();
}

void HammerThrower::BruteRetrieve() {
    StopSequence(RetrieveRoutine);
    RetrieveRoutine = StartSequence(Retrieve(0.0f));
}

Engine::Sequence HammerThrower::Retrieve(float wait) {
    co_await Engine::WaitSeconds{wait};
    if (_hammerRigidbody) _hammerRigidbody->SetVelocity(Vector3(0.0f));
    if (m_hasThrown && _hammerRigidbody) {
        SetReturning(true);
        float t = 0.0f;
        for (;;) {
            // The hand point: the rig's position plus the hammer's rest offset, taken as a world offset.
            const Vector3 aimPoint = transform()->Position() + _startingHammerLocalPosition;
            // Where the last physics step left the body: the velocity acts from there (an interpolated
            // body is drawn behind it).
            const Vector3 toHand = aimPoint - _hammerRigidbody->Position();
            const float distance = Engine::Vec::Magnitude(toHand);
            const Vector3 direction = distance <= kMinDistance ? Vector3(0.0f) : toHand / distance;
            t += Engine::Time::DeltaTime();
            float speed = _hammerRetrieveVelocity * Engine::Mathf::Clamp(t, 0.0f, 1.0f);
            // Never further than the hand in one physics step: at full speed a step covers more than the
            // catch distance, and the hammer would circle the hand until the snap.
            const float step = Engine::Time::FixedDeltaTime();
            if (step > 0.0f) speed = std::min(speed, distance / step);
            _hammerRigidbody->SetVelocity(direction * speed);
            if (distance < _hammerCatchDistance || t >= hammerTeleportationTime) {
                m_hasThrown = false;
                break;
            }
            if (!m_hasThrown) break;
            co_await Engine::WaitFrame{};
            if (!_hammerRigidbody) break;
        }
    }
    Catch();
}

void HammerThrower::SetReturning(bool returning) {
    Engine::GameObject* hammer = _hammerScript ? _hammerScript->gameObject() : nullptr;
    if (!hammer) return;
    if (returning && _returningLayer >= 0 && m_ownLayer < 0) {
        m_ownLayer = hammer->Layer();
        hammer->SetLayer(_returningLayer);
    } else if (!returning && m_ownLayer >= 0) {
        hammer->SetLayer(m_ownLayer);
        m_ownLayer = -1;
    }
}

void HammerThrower::Catch() {
    SetReturning(false);
    if (_hammerRigidbody) {
        _hammerRigidbody->SetVelocity(Vector3(0.0f));
        _hammerRigidbody->SetAngularVelocity(Vector3(0.0f));
        _hammerRigidbody->SetIsKinematic(true);
    }
    if (_hammerScript) {
        if (_hammerParent) {
            _hammerScript->transform()->SetParent(_hammerParent, false);
        } else {
            m_missing.Report(*this, "hand to catch the hammer in", "the hammer stays where it is");
        }
        PutHammerInHand();
    }
    SetFlightState(false);
    // Homing ends with the flight, so that no later throw is steered towards an old target.
    if (_hammerHeatSeek) _hammerHeatSeek->StopMagnet();
    if (_animator) _animator->SetTrigger(IsCaughtHash);
    // Cleared before the event: a listener that throws again must get a retrieve of its own.
    RetrieveRoutine = Engine::SequenceHandle();
    HammerCaught.Raise();
}

void HammerThrower::StopTargeting() {
    _isTargeting = false;
    StopSequence(_resetRoutine);
    _resetRoutine = StartSequence(ReturnToRest(_startingRotation, _rotationSpeed));
}

Engine::Sequence HammerThrower::ReturnToRest(Engine::Quaternion target, float speed) {
    Engine::Transform* rig = transform();
    const float angle = Engine::Quat::Angle(rig->LocalRotation(), target);
    // No speed (or no way to go): straight to rest, where the duration would divide by zero.
    const float duration = speed > 0.0f ? angle / speed : 0.0f;
    float t = 0.0f;
    while (t < duration) {
        t += Engine::Time::DeltaTime();
        rig->SetLocalRotation(
            Engine::Quat::Slerp(rig->LocalRotation(), target, _rotateCurve.Evaluate(t / duration)));
        co_await Engine::WaitFrame{};
    }
    rig->SetLocalRotation(target);
}

void HammerThrower::SetFlightState(bool flying) {
    if (_hammerScript) _hammerScript->ToggleColliders(flying);
    for (const auto& trail : hammerTrails)
        if (trail) trail->emitting = flying;
}

} // namespace Tallowmere::Game
