#pragma once

#include "framework/Core/Utilities/BroadcasterData.h"

#include <optional>
#include <vector>

namespace Tallowmere::Engine {
class Collider;
class Collision;
} // namespace Tallowmere::Engine

namespace Tallowmere::Core {

// Receives the trigger and contact notifications that collision event broadcasters forward from other
// objects (a weapon's hit box, a door's sensor). A receiver keeps the list of its broadcaster records;
// the handlers it does not need may stay as they are.
//
//     class Door final : public Component, public ICollisionEventReceiver {
//         std::optional<std::vector<BroadcasterData>> m_broadcasters;
//     public:
//         std::optional<std::vector<BroadcasterData>>& Broadcasters() override { return m_broadcasters; }
//         void TriggerEnter(Collider* other) override { Open(); }
//     };
//     sensor->AddReceiver(door);
class ICollisionEventReceiver {
public:
    virtual ~ICollisionEventReceiver() = default;

    // The records of the broadcasters this receiver was registered with, read and written by them;
    // no list until the first registration gives it one.
    virtual std::optional<std::vector<BroadcasterData>>& Broadcasters() = 0;

    virtual void TriggerEnter(Engine::Collider* other) { (void)other; }
    virtual void TriggerExit(Engine::Collider* other) { (void)other; }
    virtual void TriggerStay(Engine::Collider* other) { (void)other; }
    virtual void CollisionEnter(const Engine::Collision& other) { (void)other; }
    virtual void CollisionExit(const Engine::Collision& other) { (void)other; }
    virtual void CollisionStay(const Engine::Collision& other) { (void)other; }
};

} // namespace Tallowmere::Core
