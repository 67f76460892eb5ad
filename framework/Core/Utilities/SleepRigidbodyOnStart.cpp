/*
 * Puts the body to sleep a single time on start; nothing here puts it back once something has
 * woken it.
 */
#include "framework/Core/Utilities/SleepRigidbodyOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Core {

void SleepRigidbodyOnStart::Start() {
    if (auto* body = GetComponent<Engine::Rigidbody>()) {
        body->Sleep();
        return;
    }
    Engine::Log::Warning(gameObject()->Name() + ": SleepRigidbodyOnStart has no rigid body to put to sleep",
                         this);
}

} // namespace Tallowmere::Core
