#include "framework/Core/Utilities/RotationEffect.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tallowmere::Core {

void RotationEffect::Reflect(Engine::TypeBuilder<RotationEffect>& t) {
    t.Field("_rotationSpeed", &RotationEffect::_rotationSpeed);
}

void RotationEffect::FixedUpdate() {
    // fmod keeps the sign of the dividend, so a negative speed winds down through negative angles.
    _rotation = std::fmod(_rotation + _rotationSpeed, 360.0f);
    transform()->SetRotation(Engine::Quat::AngleAxis(_rotation, Engine::Vector3(0.0f, 0.0f, 1.0f)));
}

} // namespace Tallowmere::Core
