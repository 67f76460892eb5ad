#include "framework/CameraSystem/Providers/MotRotOffRelativeToTarget.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotRotOffRelativeToTarget::Reflect(Engine::TypeBuilder<MotRotOffRelativeToTarget>& t) {
    t.Field("_positionProvider", &MotRotOffRelativeToTarget::_positionProvider);
}

void MotRotOffRelativeToTarget::Start() {
    _positionProvider = GetComponent<IPositionProvider>();
    if (!_positionProvider) {
        Engine::Log::Warning(
            "MotRotOffRelativeToTarget on " + Name() + " has no position provider to aim at.", this);
        return;
    }
    Engine::Vector3 aim = _positionProvider->GetTargetPosition(nullptr);
    // The view direction runs from this object to the aimed point, with world up as up.
    _offset = Engine::Quat::LookRotation(aim - transform()->Position(), Engine::Vector3(0, 1, 0));
}

} // namespace Tallowmere::CameraSystem
