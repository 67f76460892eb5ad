#pragma once
// Whether something may walk onto a position: gameplay code asks before it moves (a tile game, a
// grid-walker). PositionCheckForWalk answers with a short 2D ray against the ground mask.

#include "engine/core/MathTypes.h"

namespace Tallowmere::EntityNamespace {

class IWalkable {
public:
    virtual ~IWalkable() = default;
    virtual bool MovementPermission() const = 0;
    virtual void SetMovementPermission(bool value) = 0;
    virtual bool CanWalkOntoPosition(Engine::Vector2 pos) = 0;
};

} // namespace Tallowmere::EntityNamespace
