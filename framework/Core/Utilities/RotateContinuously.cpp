#include "framework/Core/Utilities/RotateContinuously.h"

#include "engine/core/Transform.h"

namespace Tallowmere::Core {

void RotateContinuously::FixedUpdate() {
    // The local Euler angles as the engine reports them (each in [0, 360)), advanced and written back.
    Engine::Vector3 angles = transform()->LocalEulerAngles();
    transform()->SetLocalEulerAngles(angles + _rotationAxes * _rotationSpeed);
}

} // namespace Tallowmere::Core
