#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Core {

// Puts its object's rigid body to sleep when it starts, so that a body placed at rest stays at rest until
// something touches it. An object without a body logs a warning.
class SleepRigidbodyOnStart : public Engine::Component {
public:
    void Start() override;
};

} // namespace Tallowmere::Core
