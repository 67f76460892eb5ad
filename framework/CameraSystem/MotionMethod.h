#pragma once

#include "framework/CameraSystem/IFollowPosition.h"
#include "framework/CameraSystem/IFollowRotation.h"
#include "framework/CameraSystem/IMotionMethod.h"
#include "framework/CameraSystem/IPositionOffsetProvider.h"
#include "framework/CameraSystem/IPositionProvider.h"
#include "framework/CameraSystem/IRotationOffsetProvider.h"
#include "framework/CameraSystem/IRotationProvider.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// One way of moving the camera rig: where to aim (position and rotation providers), what to add to the
// aim (offset providers) and how to get there this step (followers). Every part is an optional provider
// component on the method's own object, found when the MotionController initialises the method. Any part
// may be missing: without a provider the method aims at the present pose, without a follower it jumps.
class MotionMethod : public Engine::Component, public IMotionMethod {
public:
    const std::string& Identifier() const override { return m_identifier; }
    void SetIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    // The method's place in its controller's list, set at initialisation.
    int Index() const { return m_index; }

    // Sets Index and looks up the first provider of each kind on this object.
    void Initialize(int index);

    // The aimed position plus the offset, without the follower.
    Engine::Vector3 GetDesiredPosition(const Engine::Transform* currentTransform);
    Engine::Vector3 GetPosition(const Engine::Transform* currentTransform, float deltaTime) override;
    // The aimed rotation times the offset (the offset turns in the aimed rotation's own frame).
    Engine::Quaternion GetDesiredRotation(const Engine::Transform* currentTransform);
    Engine::Quaternion GetRotation(const Engine::Transform* currentTransform, float deltaTime) override;

    // The parts found by Initialize; absent when the object has none of that kind.
    Engine::Ref<IPositionProvider> _positionProvider;
    Engine::Ref<IPositionOffsetProvider> _positionOffsetProvider;
    Engine::Ref<IFollowPosition> _followPositionProvider;
    Engine::Ref<IRotationProvider> _rotationProvider;
    Engine::Ref<IRotationOffsetProvider> _rotationOffsetProvider;
    Engine::Ref<IFollowRotation> _followRotationProvider;

    static void Reflect(Engine::TypeBuilder<MotionMethod>& t);

private:
    std::string m_identifier;
    int m_index = 0;
};

} // namespace Tallowmere::CameraSystem
