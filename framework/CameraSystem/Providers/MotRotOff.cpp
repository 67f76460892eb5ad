#include "framework/CameraSystem/Providers/MotRotOff.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::CameraSystem {

void MotRotOff::Reflect(Engine::TypeBuilder<MotRotOff>& t) {
    t.Field("offset", &MotRotOff::offset);
}

} // namespace Tallowmere::CameraSystem
