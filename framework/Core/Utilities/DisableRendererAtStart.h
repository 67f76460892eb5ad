#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Core {

// Hides its object's renderer when the object starts (a marker or helper visible only while
// authoring). An object without a renderer logs a warning.
class DisableRendererAtStart final : public Engine::Component {
public:
    void Start() override;
};

} // namespace Tallowmere::Core
