#include "game/Game/Hammer/ScaleChangeLooped.h"

#include "framework/Core/Helpers/TransformExtensions.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tallowmere::Game {

void ScaleChangeLooped::Reflect(Engine::TypeBuilder<ScaleChangeLooped>& t) {
    t.Field("bumpTime", &ScaleChangeLooped::bumpTime);
    t.Field("bumpCurve", &ScaleChangeLooped::bumpCurve);
    t.Field("bumpOnStart", &ScaleChangeLooped::bumpOnStart);
    t.Method("StartBumping", &ScaleChangeLooped::StartBumping);
}

void ScaleChangeLooped::Start() {
    _scaleX = transform()->LocalScale().x;
}

void ScaleChangeLooped::OnEnable() {
    _scaleX = transform()->LocalScale().x;
    if (bumpOnStart) StartBumping(transform());
}

void ScaleChangeLooped::OnDisable() {
    Core::TransformExtensions::SetScaleUniform(transform(), _scaleX);
    StopAllSequences();
}

void ScaleChangeLooped::StartBumping(Engine::Transform* scaleTransform) {
    StartSequence(Bump(scaleTransform ? scaleTransform : transform()));
}

Engine::Sequence ScaleChangeLooped::Bump(Engine::Ref<Engine::Transform> target) {
    float time = 0.0f;
    while (target) {
        time += Engine::Time::UnscaledDeltaTime();
        // Without a length the pulse has no phase: it holds the curve's start.
        const float phase = bumpTime > 0.0f ? time / bumpTime : 0.0f;
        Core::TransformExtensions::SetScaleUniform(target, bumpCurve.Evaluate(phase) * _scaleX);
        if (bumpTime > 0.0f && time >= bumpTime) time -= bumpTime;
        co_await Engine::WaitFrame{};
    }
}

} // namespace Tallowmere::Game
