#pragma once

#include "framework/CameraSystem/IPositionProvider.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Aims at the mean position of a group of targets. Targets destroyed since they were listed are left
// out; with none left the provider aims at the present position.
class MotPosGetCenterOfTargets final : public Engine::Component, public IPositionProvider {
public:
    std::vector<Engine::Ref<Engine::Transform>> targets;

    Engine::Vector3 GetTargetPosition(const Engine::Transform* currentTransform) override;

    static void Reflect(Engine::TypeBuilder<MotPosGetCenterOfTargets>& t);
};

} // namespace Tallowmere::CameraSystem
