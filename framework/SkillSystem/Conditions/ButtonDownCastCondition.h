#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::EntityNamespace {

// A placeholder for a cast gated by a held button; it has no behaviour yet and nothing uses it.
class ButtonDownCastCondition : public Engine::Component {};

} // namespace Tallowmere::EntityNamespace
