#pragma once

#include "framework/CameraSystem/ITransitionPosition.h"

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Blends two positions over Duration seconds by a curve of the normalised time. The curve value is not
// clamped, so a curve above 1 overshoots on the way; at Duration the result is exactly the end position.
class CamTransitionPositionWithCurve final : public Engine::Component, public ITransitionPosition {
public:
    float Duration = 1.0f;
    // Linear from (0, 0) to (1, 1) until authored.
    Engine::Curve TransitionCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    bool IsFinished() const override { return m_isFinished; }
    void Reset() override { m_isFinished = false; }
    Engine::Vector3 GetPosition(const Engine::Vector3& from, const Engine::Vector3& to, float time) override;

    static void Reflect(Engine::TypeBuilder<CamTransitionPositionWithCurve>& t);

private:
    bool m_isFinished = false;
};

} // namespace Tallowmere::CameraSystem
