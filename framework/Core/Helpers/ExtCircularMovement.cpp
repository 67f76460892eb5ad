// Ext's one operation on a physics body, apart from the number helpers so that they need no physics.

#include "framework/Core/Helpers/Ext.h"

#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace Tallowmere::Core {

Engine::Vector2 Ext::CircularMovementTarget(Engine::Vector2 pos, Engine::Vector2 center, float moveSpeed) {
    const float radians = moveSpeed * Engine::Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Engine::Vector2 r = pos - center;
    return center + Engine::Vector2(r.x * c - r.y * s, r.x * s + r.y * c);
}

void Ext::CircularMovement(Engine::Rigidbody2D* body2D, Engine::Vector2 pos, Engine::Vector2 center,
                           float moveSpeed) {
    if (!body2D) return;
    body2D->MovePosition(CircularMovementTarget(pos, center, moveSpeed));
}

} // namespace Tallowmere::Core
