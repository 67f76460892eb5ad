#pragma once

#include "framework/TimelineControl/TimelineCondition.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
class GameObject;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::TimelineControl {

// Met once its target has passed a line: when the target's position lies on the far side of the plane
// through linePoint facing lineDirection (dot(position - linePoint, lineDirection) >= 0). Met for good
// from then on. Refresh looks again; an absent target never passes.
class TargetPassesLine final : public TimelineCondition {
public:
    Engine::Ref<Engine::GameObject> _targetObject;
    // A point of the line, and the direction the target crosses it in (world space).
    Engine::Vector3 linePoint{0.0f};
    Engine::Vector3 lineDirection{0.0f, 0.0f, 1.0f};

    void Refresh() override;

    static void Reflect(Engine::TypeBuilder<TargetPassesLine>& t);
};

} // namespace Tallowmere::TimelineControl
