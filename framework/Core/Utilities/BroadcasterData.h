#pragma once

#include "engine/core/Object.h"

namespace Tallowmere::Core {

class CollisionEventBroadcaster;

// A receiver's record of one broadcaster: made on its first registration and only toggled afterwards, so
// a receiver can tell which broadcasters it was ever registered with and which feed it now.
class BroadcasterData {
public:
    BroadcasterData(Core::CollisionEventBroadcaster* collisionEventBroadcaster, bool receivingEvents)
        : m_broadcaster(collisionEventBroadcaster), m_receivingEvents(receivingEvents) {}

    Core::CollisionEventBroadcaster* CollisionEventBroadcaster() const { return m_broadcaster.Get(); }
    bool ReceivingEvents() const { return m_receivingEvents; }
    void UpdateData(bool receivingEvents) { m_receivingEvents = receivingEvents; }

private:
    Engine::Ref<Core::CollisionEventBroadcaster> m_broadcaster;
    bool m_receivingEvents = false;
};

} // namespace Tallowmere::Core
