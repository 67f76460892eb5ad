#include "framework/Core/Utilities/SinusMovement.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Core {

void SinusMovement::Reflect(Engine::TypeBuilder<SinusMovement>& t) {
    t.Field("IsActive", &SinusMovement::IsActive);
    t.Field("_totalTime", &SinusMovement::_totalTime);
    t.Field("_length", &SinusMovement::_length);
}

namespace Mathf = Engine::Mathf;

void SinusMovement::Start() {
    _origin = transform()->LocalPosition();
}

void SinusMovement::FixedUpdate() {
    if (!IsActive) return;
    // Without a period the phase is 0 / 0 and the position would turn NaN.
    if (!(_totalTime > 0.0f)) return;
    _fTime = std::min(_fTime + Engine::Time::FixedDeltaTime(), _totalTime);
    float phase = Mathf::Clamp01(_fTime / _totalTime);
    // A quarter into the period s is 1, giving origin.y + _length / 2; at three quarters s is 0,
    // giving origin.y - _length / 2.
    float s = (std::sin(phase * 360.0f * Mathf::Deg2Rad) + 1.0f) / 2.0f;
    if (_fTime >= _totalTime) _fTime = 0.0f;
    transform()->SetLocalPosition(
        Engine::Vector3(_origin.x, _origin.y - _length / 2.0f + _length * s, _origin.z));
}

} // namespace Tallowmere::Core
