#include "framework/CameraSystem/Providers/MotPosOff.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::CameraSystem {

void MotPosOff::Reflect(Engine::TypeBuilder<MotPosOff>& t) {
    t.Field("offset", &MotPosOff::offset);
}

} // namespace Tallowmere::CameraSystem
