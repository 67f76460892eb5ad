#pragma once
// A dash of the caster towards the cast's target point: the caster moves Distance units along the
// direction to the point over Duration seconds, one step per frame, channelling meanwhile (IsChanneling),
// and IsCasted is set once it has arrived. The after-cast event is raised at once, when the dash starts.
//
// The direction is normalised (a warning says so once when it was not), so a dash covers Distance
// whatever the distance to the point; at the point itself the caster stays.

#include "framework/SkillSystem/SkillEffect.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::EntityNamespace {

class DashSkillEffect : public SkillEffect {
public:
    float Distance = 2.0f;
    float Duration = 1.0f;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<DashSkillEffect>& t);

private:
    Engine::Sequence Dash(Engine::Ref<Engine::Transform> mover, Engine::Vector3 direction);
    bool m_warnedDirection = false;
};

} // namespace Tallowmere::EntityNamespace
