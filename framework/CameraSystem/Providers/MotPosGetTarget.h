#pragma once

#include "framework/CameraSystem/IPositionProvider.h"
#include "framework/Core/TransformSetter/ITransformUser.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Aims at one transform of a list that the player (or a debug key) can step through. At creation the
// start target is put first in the list, so stepping round comes back to it.
class MotPosGetTarget final : public Engine::Component,
                              public IPositionProvider,
                              public Core::ITransformUser {
public:
    Engine::Ref<Engine::Transform> currentTarget;
    std::vector<Engine::Ref<Engine::Transform>> otherTargets;
    // Moves the camera rig onto a new target at once instead of letting the follower travel.
    bool forceTeleportOnTargetChange = false;
    int _targetNo = 0;

    void Awake() override;
    Engine::Vector3 GetTargetPosition(const Engine::Transform* currentTransform) override;

    void NextTarget();
    void PreviousTarget();

    // A new current target; the list is left as it is.
    void SetTransform(Engine::Transform* t) override { currentTarget = t; }
    Engine::Transform* GetTransform() override { return currentTarget.Get(); }

    static void Reflect(Engine::TypeBuilder<MotPosGetTarget>& t);

private:
    void SelectTarget(int number);
};

} // namespace Tallowmere::CameraSystem
