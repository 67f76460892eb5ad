#include "framework/CameraSystem/Providers/MotPosGetTarget.h"

#include "framework/CameraSystem/CamController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotPosGetTarget::Reflect(Engine::TypeBuilder<MotPosGetTarget>& t) {
    t.Field("currentTarget", &MotPosGetTarget::currentTarget);
    t.Field("otherTargets", &MotPosGetTarget::otherTargets);
    t.Field("forceTeleportOnTargetChange", &MotPosGetTarget::forceTeleportOnTargetChange);
    t.Method("NextTarget", &MotPosGetTarget::NextTarget);
    t.Method("PreviousTarget", &MotPosGetTarget::PreviousTarget);
}

void MotPosGetTarget::Awake() {
    // The front slot matches the initial _targetNo of 0, so the first NextTarget goes on to the
    // first authored entry, if there is one.
    otherTargets.insert(otherTargets.begin(), currentTarget);
}

Engine::Vector3 MotPosGetTarget::GetTargetPosition(const Engine::Transform*) {
    return currentTarget->Position();
}

void MotPosGetTarget::NextTarget() {
    int count = static_cast<int>(otherTargets.size());
    if (count == 0) return;
    SelectTarget((_targetNo + 1) % count);
}

void MotPosGetTarget::PreviousTarget() {
    int count = static_cast<int>(otherTargets.size());
    if (count == 0) return;
    // Adding count keeps the dividend from going negative: from 0 in a list of 3, (0 + 3 - 1) % 3
    // gives 2, the last entry.
    SelectTarget((_targetNo + count - 1) % count);
}

void MotPosGetTarget::SelectTarget(int number) {
    _targetNo = number;
    currentTarget = otherTargets[static_cast<size_t>(number)];
    if (!forceTeleportOnTargetChange) return;
    CamController* camController = CamController::I.Get();
    if (camController && camController->Controller())
        camController->Controller()->GoToDesiredPositionImmediately();
}

} // namespace Tallowmere::CameraSystem
