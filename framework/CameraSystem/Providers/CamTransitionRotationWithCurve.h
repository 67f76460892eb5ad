#pragma once

#include "framework/CameraSystem/ITransitionRotation.h"

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Blends two rotations over Duration seconds by a curve of the normalised time (normalised linear
// interpolation, not clamped); at Duration the result is exactly the end rotation.
class CamTransitionRotationWithCurve final : public Engine::Component, public ITransitionRotation {
public:
    float Duration = 1.0f;
    Engine::Curve TransitionCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    bool IsFinished() const override { return m_isFinished; }
    void Reset() override { m_isFinished = false; }
    Engine::Quaternion GetRotation(const Engine::Quaternion& from, const Engine::Quaternion& to,
                                   float time) override;

    static void Reflect(Engine::TypeBuilder<CamTransitionRotationWithCurve>& t);

private:
    bool m_isFinished = false;
};

} // namespace Tallowmere::CameraSystem
