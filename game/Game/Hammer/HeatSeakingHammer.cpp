#include "game/Game/Hammer/HeatSeakingHammer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Game {

void HeatSeakingHammer::Reflect(Engine::TypeBuilder<HeatSeakingHammer>& t) {
    t.Field("started", &HeatSeakingHammer::started);
    t.Field("targetTransform", &HeatSeakingHammer::targetTransform);
    t.Field("seekSpeed", &HeatSeakingHammer::seekSpeed);
    t.Method("StopMagnet", &HeatSeakingHammer::StopMagnet);
}

void HeatSeakingHammer::StartMagnet(Engine::Transform* target, float speed) {
    if (target == transform()) return;
    targetTransform = target;
    seekSpeed = speed;
    started = true;
}

void HeatSeakingHammer::StopMagnet() {
    started = false;
    targetTransform = nullptr;
}

void HeatSeakingHammer::Start() {
    _rb = GetComponent<Engine::Rigidbody>();
}

void HeatSeakingHammer::Update() {
    if (!started) return;
    // A target that was removed (a hammer thrown into a level that has since gone) ends the homing.
    if (!_rb) _rb = GetComponent<Engine::Rigidbody>();
    if (!targetTransform || !_rb) {
        StopMagnet();
        return;
    }
    // The body, not the drawn transform: the velocity acts from where the last step left the body.
    Engine::Vector3 toTarget = targetTransform->Position() - _rb->Position();
    float distance = Engine::Vec::Magnitude(toTarget);
    _rb->SetVelocity(distance < 0.00001f ? Engine::Vector3(0.0f) : toTarget / distance * seekSpeed);
    if (distance < kArrivalDistance) started = false;
}

} // namespace Tallowmere::Game
