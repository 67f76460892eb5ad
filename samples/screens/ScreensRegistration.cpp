#include "samples/screens/ScreensRegistration.h"

#include "samples/screens/ScreensDemo.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Samples {

void RegisterScreensTypes(Engine::TypeRegistry& types) {
    types.Register<ScreensDemo, Engine::Component>();
}

} // namespace Tallowmere::Samples
