#include "framework/TimelineControl/TargetPassesLine.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

namespace Tallowmere::TimelineControl {

void TargetPassesLine::Reflect(Engine::TypeBuilder<TargetPassesLine>& t) {
    t.Field("_targetObject", &TargetPassesLine::_targetObject);
    t.Field("linePoint", &TargetPassesLine::linePoint);
    t.Field("lineDirection", &TargetPassesLine::lineDirection);
}

void TargetPassesLine::Refresh() {
    if (IsConditionMet || !_targetObject) return;
    const Engine::Vector3 position = _targetObject->transform()->Position();
    if (glm::dot(position - linePoint, lineDirection) >= 0.0f) IsConditionMet = true;
}

} // namespace Tallowmere::TimelineControl
