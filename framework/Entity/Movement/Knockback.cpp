#include "framework/Entity/Movement/Knockback.h"

#include "framework/Core/Helpers/DimensionConverter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace Tallowmere::EntityNamespace {

void Knockback::Reflect(Engine::TypeBuilder<Knockback>& t) {
    t.Field("_heightCurve", &Knockback::_heightCurve);
    t.Field("_speedCurve", &Knockback::_speedCurve);
}

void Knockback::Start() {
    _rb = GetComponent<Engine::Rigidbody2D>();
}

void Knockback::ApplyKnockback(Engine::Vector2 knockbackVector, float duration, float length) {
    if (!_rb) _rb = GetComponent<Engine::Rigidbody2D>();
    if (!_rb) {
        if (!m_warnedNoBody)
            Engine::Log::Warning(gameObject()->Name() + " has no Rigidbody2D: its knockbacks move nothing", this);
        m_warnedNoBody = true;
        return;
    }
    StopSequence(_knockbackRoutine);
    _knockbackRoutine = StartSequence(Run(knockbackVector, duration, length));
}

Engine::Sequence Knockback::Run(Engine::Vector2 knockbackVector, float duration, float length) {
    const Engine::Vector2 origin = Core::DimensionConverter::ConvertToFW2D(transform()->Position());
    const Engine::Vector2 target = origin + knockbackVector * length;
    float time = 0.0f;
    while (time < duration) {
        time = std::min(time + Engine::Time::DeltaTime(), duration);
        const float s = time / duration;
        const float t = Engine::Mathf::Clamp01(_speedCurve.Evaluate(s));
        const Engine::Vector2 p = origin + (target - origin) * t;
        const float h = _heightCurve.Evaluate(s);
        _rb->MovePosition(Engine::Vector2(p.x, p.y + h));
        co_await Engine::WaitFrame{};
    }
}

} // namespace Tallowmere::EntityNamespace
