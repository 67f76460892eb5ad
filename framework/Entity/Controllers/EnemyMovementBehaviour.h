#pragma once
// How an enemy moves between its attacks (EnemyController::_movementBehaviour).

#include <cstdint>

namespace Tallowmere::EntityNamespace {

enum class EnemyMovementBehaviour : int32_t {
    Chase = 0,
    // Chases only while farther than the aggro band's Max.
    ChaseUntilCloseEnough = 1,
    StayStill = 2,
    // Backs away while nearer than the aggro band's Min.
    RunAwayUntilDistance = 3,
    // Stands until the player comes within the detect distance, then chases.
    Seek = 4,
};

} // namespace Tallowmere::EntityNamespace
