#include "framework/Entity/EntityAffector.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void EntityAffector::Reflect(Engine::TypeBuilder<EntityAffector>& t) {
    t.Abstract();
}

} // namespace Tallowmere::EntityNamespace
