#pragma once

#include "framework/Entity/Casting/EntityCaster.h"

namespace Tallowmere::EntityNamespace {

// The caster of an entity whose skills are authored on it (the player's); it adds nothing to
// EntityCaster.
class PlayerCaster final : public EntityCaster {};

} // namespace Tallowmere::EntityNamespace
