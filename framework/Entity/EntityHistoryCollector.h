#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::EntityNamespace {

// A marker companion for gameplay that records what an entity did; the entity only keeps a reference.
class EntityHistoryCollector : public Engine::Component {};

} // namespace Tallowmere::EntityNamespace
