/*
 * Awake finds the body and sets its velocity once; Teleport later moves that same body.
 */
#include "framework/Core/Utilities/SetStartingSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Core {

void SetStartingSpeed::Awake() {
    if (!_rb) _rb = GetComponent<Engine::Rigidbody>();
    if (!_rb) {
        Engine::Log::Warning(gameObject()->Name() + ": SetStartingSpeed has no rigid body to set", this);
        return;
    }
    _rb->SetVelocity(_velocity);
}

void SetStartingSpeed::Teleport() {
    // Quiet on purpose of repetition: Awake has already logged the missing body.
    if (!_rb) return;
    _rb->SetPosition(_rb->Position() + _teleport);
}

} // namespace Tallowmere::Core
