#pragma once
// The controllers' choice of a target: the entity of a faction closest to a point that is still alive
// (health at zero or above). A killed entity may stay registered until its object goes (a corpse that
// plays out its flash); controllers never aim at it. Ties go to the entity registered first.

#include "framework/Entity/FactionEnum.h"

#include "engine/core/MathTypes.h"

namespace Tallowmere::EntityNamespace {

class Entity;

// Null when there is none (or no registry).
Entity* ClosestLivingEntity(Engine::Vector2 position, FactionEnum faction);

} // namespace Tallowmere::EntityNamespace
