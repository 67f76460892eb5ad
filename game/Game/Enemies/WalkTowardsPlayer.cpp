#include "game/Game/Enemies/WalkTowardsPlayer.h"

#include "framework/Core/PlayerPose.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Game {

void WalkTowardsPlayer::Reflect(Engine::TypeBuilder<WalkTowardsPlayer>& t) {
    t.Field("speed", &WalkTowardsPlayer::speed);
    t.Field("walkTowardsHead", &WalkTowardsPlayer::walkTowardsHead);
    t.Field("isRunning", &WalkTowardsPlayer::isRunning);
}

using Core::PlayerPose;
using Engine::Vector3;

namespace {

// The unit vector from `from` to `to`, zero when they are closer than 0.00001.
Vector3 DirectionTo(const Vector3& from, const Vector3& to) {
    const Vector3 offset = to - from;
    const float length = Engine::Vec::Magnitude(offset);
    return length < 0.00001f ? Vector3(0.0f) : offset / length;
}

} // namespace

void WalkTowardsPlayer::Awake() {
    LevelBehaviour::Awake();
    _rb = GetComponent<Engine::Rigidbody>();
}

void WalkTowardsPlayer::FixedUpdate() {
    Engine::Transform* own = transform();
    const Vector3 position = own->Position();
    if (walkTowardsHead)
        own->LookAt(PlayerPose::EyePosition);
    else
        own->LookAt(Vector3(PlayerPose::Position.x, position.y, PlayerPose::Position.z));

    if (!m_missing.Check(static_cast<bool>(_rb), *this, "rigid body", "it turns but does not move")) return;
    _rb->SetVelocity(isRunning ? DirectionTo(position, PlayerPose::FeetPosition) * speed : Vector3(0.0f));
}

} // namespace Tallowmere::Game
