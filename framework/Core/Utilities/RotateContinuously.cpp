#include "framework/Core/Utilities/RotateContinuously.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::Core {

void RotateContinuously::Reflect(Engine::TypeBuilder<RotateContinuously>& t) {
    t.Field("_rotationSpeed", &RotateContinuously::_rotationSpeed);
    t.Field("_rotationAxes", &RotateContinuously::_rotationAxes);
}

void RotateContinuously::FixedUpdate() {
    // The local Euler angles as the engine reports them (each in [0, 360)), advanced and written back.
    Engine::Vector3 angles = transform()->LocalEulerAngles();
    transform()->SetLocalEulerAngles(angles + _rotationAxes * _rotationSpeed);
}

} // namespace Tallowmere::Core
