#pragma once
// The small enumerations of the 3D physics API.

#include <cstdint>

namespace Tallowmere::Engine {

// How AddForce and AddTorque change a body's velocity (m: mass, step: the fixed step):
// Force dv = F x step / m; Acceleration dv = a x step; Impulse dv = J / m; VelocityChange dv = v.
// Torques use the inertia taken from the colliders in place of the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// How a dynamic body is drawn between physics steps.
enum class RigidbodyInterpolation {
    None,        // at its last step pose
    Interpolate, // between its last two step poses
    Extrapolate, // ahead of its last step pose along its velocity
};

// Discrete detection tests poses at the steps only; continuous detection also sweeps a fast body along
// its motion, so that it neither tunnels through thin colliders nor skips triggers.
enum class CollisionDetection { Discrete, Continuous };

// Frozen axes of a body, in world axes.
// In content a name or a list of names: "FreezeRotation", ["FreezePositionY", "FreezeRotation"].
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) &
                                             static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// Whether a query reports trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How the friction or bounciness of two touching colliders combine. When the two colliders ask for
// different modes the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Content reads constraints as flags (engine/physics/PhysicsCodecs.h); declared here so that no program
// part can read them with the plain enumeration codec instead.
template <class T, class Enable>
struct Codec;
template <>
struct Codec<RigidbodyConstraints, void>;

} // namespace Tallowmere::Engine
