#include "engine/platform/PlatformRegistration.h"

#include "engine/content/TypeRegistry.h"
#include "engine/platform/AudioSource.h"

namespace Tallowmere::Engine {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Register<AudioSource, Component>();
}

} // namespace Tallowmere::Engine
