#include "framework/SkillSystem/Effects/DashSkillEffect.h"

#include "framework/Entity/Casting/EntityCaster.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

#include <cmath>
#include <string>

namespace Tallowmere::EntityNamespace {

void DashSkillEffect::Reflect(Engine::TypeBuilder<DashSkillEffect>& t) {
    t.Field("Distance", &DashSkillEffect::Distance);
    t.Field("Duration", &DashSkillEffect::Duration);
}

bool DashSkillEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    if (!caster) return false;
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    Engine::Vector3 dir = payload.TargetWorldPos - caster->transform()->Position();
    const float length = Engine::Vec::Magnitude(dir);
    if (std::fabs(length - 1.0f) > 1e-3f && length > 0.00001f && !m_warnedDirection) {
        // The distance to the point would scale the dash (a click far away would fly across the map).
        const std::string dash = Name().empty() ? "A dash" : "The dash " + Name();
        Engine::Log::Warning(
            dash + " was aimed with a direction that is not normalised: it covers its Distance along "
                   "the direction",
            this);
        m_warnedDirection = true;
    }
    dir = length > 0.00001f ? dir / length : Engine::Vector3(0.0f);
    caster->StartSequence(Dash(caster->transform(), dir));
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    return true;
}

Engine::Sequence DashSkillEffect::Dash(Engine::Ref<Engine::Transform> mover, Engine::Vector3 direction) {
    IsChanneling = true;
    const float duration = Duration;
    const float speed = duration > 0.0f ? Distance / duration : 0.0f;
    if (duration <= 0.0f && mover) mover->Translate(direction * Distance, Engine::Space::World);
    float t = 0.0f;
    while (t < duration) {
        const float dt = Engine::Time::DeltaTime();
        // The direction is a world direction: a turned caster still dashes towards the point.
        if (mover) mover->Translate(direction * dt * speed, Engine::Space::World);
        t += dt;
        co_await Engine::WaitEndOfFrame{};
    }
    IsChanneling = false;
    IsCasted = true;
    co_await Engine::WaitFrame{};
}

} // namespace Tallowmere::EntityNamespace
