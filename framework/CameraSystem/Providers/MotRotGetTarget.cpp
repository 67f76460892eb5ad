#include "framework/CameraSystem/Providers/MotRotGetTarget.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::CameraSystem {

void MotRotGetTarget::Reflect(Engine::TypeBuilder<MotRotGetTarget>& t) {
    t.Field("target", &MotRotGetTarget::target);
}

} // namespace Tallowmere::CameraSystem
