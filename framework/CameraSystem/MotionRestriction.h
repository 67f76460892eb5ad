#pragma once

#include "framework/CameraSystem/IRestrictPosition.h"
#include "framework/CameraSystem/IRestrictRotation.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Limits the pose a MotionController writes, through an optional position and rotation restrictor on
// its own object (found when the controller initialises it). Without a restrictor the value passes.
class MotionRestriction : public Engine::Component {
public:
    const std::string& Identifier() const { return m_identifier; }
    void SetIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    int Index() const { return m_index; }

    // Sets Index and looks up the first restrictor of each kind on this object.
    void Initialize(int index);
    Engine::Vector3 RestrictPosition(const Engine::Vector3& position);
    Engine::Quaternion RestrictRotation(const Engine::Quaternion& rotation);

    Engine::Ref<IRestrictPosition> _positionRestrictor;
    Engine::Ref<IRestrictRotation> _rotationRestrictor;

    static void Reflect(Engine::TypeBuilder<MotionRestriction>& t);

private:
    std::string m_identifier;
    int m_index = 0;
};

} // namespace Tallowmere::CameraSystem
