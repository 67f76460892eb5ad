#include "framework/CameraSystem/Providers/MotRotGetStatic.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::CameraSystem {

void MotRotGetStatic::Reflect(Engine::TypeBuilder<MotRotGetStatic>& t) {
    t.Field("rotation", &MotRotGetStatic::rotation);
}

} // namespace Tallowmere::CameraSystem
