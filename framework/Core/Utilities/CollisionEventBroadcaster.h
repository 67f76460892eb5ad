#pragma once

#include "framework/Core/Utilities/ICollisionEventReceiver.h"

#include "engine/content/EventList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Sits on an object with a collider and forwards that object's trigger and contact notifications to any
// number of receivers elsewhere: code receivers (ICollisionEventReceiver, registered with AddReceiver or
// listed in Receivers), code subscribers of the six C-events, and the six authored event lists. Each
// notification reaches the code event first, then the authored list. The lists of contacts hand their
// calls no argument (a contact record is no content value); their code listeners get the record.
//
//     sensor->AddReceiver(door);                        // door->TriggerEnter(other) from now on
//     sensor->CTriggerEnter.Add(this, &Trap::Spring);    // or one handler directly
class CollisionEventBroadcaster final : public Engine::Component {
public:
    using TriggerEventHandler = Engine::Event<Engine::Collider*>;
    using CollisionEventHandler = Engine::Event<const Engine::Collision&>;

    // The registered receivers; those listed in content are registered when the broadcaster starts.
    std::vector<Engine::Ref<ICollisionEventReceiver>> Receivers;
    TriggerEventHandler CTriggerEnter, CTriggerExit, CTriggerStay;
    CollisionEventHandler CCollisionEnter, CCollisionExit, CCollisionStay;
    Engine::EventList<Engine::Collider*> TriggerEnter, TriggerExit, TriggerStay;
    Engine::EventList<const Engine::Collision&> CollisionEnter, CollisionExit, CollisionStay;

    // Gives the receiver its record of this broadcaster (receiving), subscribes its six handlers exactly
    // once however often it is added, and lists it in Receivers once.
    void AddReceiver(ICollisionEventReceiver* receiver);
    // Marks the record not receiving, unsubscribes the handlers and takes the receiver out of Receivers.
    // Nothing for a null receiver or one without records; a warning for one never registered here.
    void RemoveReceiver(ICollisionEventReceiver* receiver);

    void Start() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;

    static void Reflect(Engine::TypeBuilder<CollisionEventBroadcaster>& t);

private:
    void Unsubscribe(ICollisionEventReceiver* receiver);
};

} // namespace Tallowmere::Core
