#include "framework/Core/Utilities/VisibilityEventBroadcaster.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Core {

void VisibilityEventBroadcaster::Reflect(Engine::TypeBuilder<VisibilityEventBroadcaster>& t) {
    t.Field("OnBecomeVisible", &VisibilityEventBroadcaster::OnBecomeVisible);
    t.Field("OnBecomeInvisible", &VisibilityEventBroadcaster::OnBecomeInvisible);
}

void VisibilityEventBroadcaster::OnBecameVisible() {
    if (Engine::Application::IsRunning() && gameObject()->IsActiveInHierarchy()) OnBecomeVisible.Invoke();
}

void VisibilityEventBroadcaster::OnBecameInvisible() {
    if (Engine::Application::IsRunning() && gameObject()->IsActiveInHierarchy()) OnBecomeInvisible.Invoke();
}

} // namespace Tallowmere::Core
