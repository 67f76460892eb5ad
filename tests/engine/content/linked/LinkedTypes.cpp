/*
 * Registers Beacon, paired with the Component class it derives from, in the caller's registry.
 */
#include "tests/engine/content/linked/LinkedTypes.h"

#include "engine/content/TypeRegistry.h"
#include "tests/engine/content/linked/Beacon.h"

namespace Tallowmere::Testing {

void RegisterLinkedTypes(Engine::TypeRegistry& types) {
    types.Register<Beacon, Engine::Component>();
}

} // namespace Tallowmere::Testing
