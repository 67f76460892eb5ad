#pragma once
// The small enumerations of the 2D physics API.

namespace Tallowmere::Engine {

// Dynamic bodies are moved by the simulation; kinematic ones move by their velocity and follow their
// transforms; static ones only follow their transforms.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: dv = F x step / m, acting at the next step. Impulse: dv = J / m, at once.
enum class ForceMode2D { Force, Impulse };

// Continuous detection also keeps fast dynamic bodies from passing through each other (static bodies
// are always swept against).
enum class CollisionDetection2D { Discrete, Continuous };

} // namespace Tallowmere::Engine
