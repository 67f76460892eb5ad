#pragma once

#include "framework/CameraSystem/IMotionMethod.h"
#include "framework/CameraSystem/ITransitionPosition.h"
#include "framework/CameraSystem/ITransitionRotation.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// A blended change from one motion method to another, driven by a MotionController while it runs. The
// blend of each channel is an optional part on this object (a position and a rotation transition); a
// channel without a part keeps following the old method until the transition ends. Both methods are
// evaluated every step, so their followers keep running during the blend.
class MotionTransition : public Engine::Component, public IMotionMethod {
public:
    const std::string& Identifier() const override { return m_identifier; }
    void SetIdentifier(std::string identifier) { m_identifier = std::move(identifier); }

    // The methods of the running (or last) blend, written by StartTransition.
    const Engine::Ref<IMotionMethod>& From() const { return m_from; }
    const Engine::Ref<IMotionMethod>& To() const { return m_to; }
    // Seconds since the transition started.
    float Progress() const { return _progress; }

    // Looks up the first position and rotation transition part on this object.
    void Initialize();
    // Sets From and To, restarts the clock and clears the parts' finished flags.
    void StartTransition(const Engine::Ref<IMotionMethod>& from, const Engine::Ref<IMotionMethod>& to);
    void Advance(float deltaTime) { _progress += deltaTime; }

    bool ModifiesPosition() const { return static_cast<bool>(_positionTransition); }
    bool ModifiesRotation() const { return static_cast<bool>(_rotationTransition); }
    // Every present part reports finished; a transition without parts is finished at once.
    bool IsFinished() const;
    // The same, counting a channel the controller does not write as finished: its part is never
    // evaluated, so it could never report the end.
    bool IsFinished(bool positionWritten, bool rotationWritten) const;

    Engine::Vector3 GetPosition(const Engine::Transform* currentTransform, float deltaTime) override;
    Engine::Quaternion GetRotation(const Engine::Transform* currentTransform, float deltaTime) override;

    Engine::Ref<ITransitionPosition> _positionTransition;
    Engine::Ref<ITransitionRotation> _rotationTransition;
    float _progress = 0.0f;

    static void Reflect(Engine::TypeBuilder<MotionTransition>& t);

private:
    std::string m_identifier;
    Engine::Ref<IMotionMethod> m_from;
    Engine::Ref<IMotionMethod> m_to;
};

} // namespace Tallowmere::CameraSystem
