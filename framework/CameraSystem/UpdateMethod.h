#pragma once

namespace Tallowmere::CameraSystem {

// The frame phases in which a MotionController runs its update, tested bit by bit: a value that combines
// bits (PerFrame | LatePerFrame) runs the update in every phase whose bit is set.
enum class UpdateMethod : int {
    PerFrame = 1,     // the per-frame pass
    PhysicsStep = 2,  // each physics step
    LatePerFrame = 4, // the per-frame pass after all other components
};

constexpr UpdateMethod operator|(UpdateMethod a, UpdateMethod b) {
    return static_cast<UpdateMethod>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether `phase`'s bit is set in `method`.
constexpr bool HasPhase(UpdateMethod method, UpdateMethod phase) {
    return (static_cast<int>(method) & static_cast<int>(phase)) != 0;
}

} // namespace Tallowmere::CameraSystem
