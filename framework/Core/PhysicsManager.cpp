#include "framework/Core/PhysicsManager.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void PhysicsManager::Reflect(Engine::TypeBuilder<PhysicsManager>& t) {
    t.Field("GravityScale", &PhysicsManager::GravityScale);
    t.Field("LinearDrag", &PhysicsManager::LinearDrag);
}

} // namespace Tallowmere::Core
