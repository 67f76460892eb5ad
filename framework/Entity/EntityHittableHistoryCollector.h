#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::EntityNamespace {

// A marker companion for gameplay that records the hits an entity took; the entity only keeps a
// reference (Entity::HittableHistoryCollector).
class EntityHittableHistoryCollector : public Engine::Component {};

} // namespace Tallowmere::EntityNamespace
