#pragma once

namespace Tallowmere::Player {

// Something that reacts when the runner's trigger touches it (a jump pad, a coin): PlayerCollisions calls
// Interact on the first such component of the collider's object as the collider enters. Implemented by
// scene components next to a collider.
class ITriggeredByPlayer {
public:
    virtual ~ITriggeredByPlayer() = default;
    virtual void Interact() = 0;
};

} // namespace Tallowmere::Player
