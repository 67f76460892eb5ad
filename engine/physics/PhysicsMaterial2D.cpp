#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void PhysicsMaterial2D::Reflect(TypeBuilder<PhysicsMaterial2D>& t) {
    t.Field("friction", &PhysicsMaterial2D::friction);
    t.Field("bounciness", &PhysicsMaterial2D::bounciness);
}

} // namespace Tallowmere::Engine
