#include "engine/physics/PhysicMaterial.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void PhysicMaterial::Reflect(TypeBuilder<PhysicMaterial>& t) {
    t.Field("friction", &PhysicMaterial::friction);
    t.Field("bounciness", &PhysicMaterial::bounciness);
    t.Field("frictionCombine", &PhysicMaterial::frictionCombine);
    t.Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

} // namespace Tallowmere::Engine
