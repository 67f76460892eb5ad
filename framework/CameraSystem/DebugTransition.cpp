#include "framework/CameraSystem/DebugTransition.h"

#include "framework/CameraSystem/MotionController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::CameraSystem {

void DebugTransition::Reflect(Engine::TypeBuilder<DebugTransition>& t) {
    t.Field("motionIdentifiers", &DebugTransition::motionIdentifiers);
    t.Method("Next", &DebugTransition::Next);
}

void DebugTransition::Awake() {
    m_controller = GetComponent<MotionController>();
}

void DebugTransition::Next() {
    // An empty list would make the modulo below divide by zero.
    if (motionIdentifiers.empty()) return;
    m_index = (m_index + 1) % static_cast<int>(motionIdentifiers.size());
    m_controller->StartTransition(motionIdentifiers[static_cast<size_t>(m_index)], "LinearTransition");
}

} // namespace Tallowmere::CameraSystem
