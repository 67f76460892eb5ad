#include "framework/Core/Utilities/CollisionEventBroadcaster.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <algorithm>

namespace Tallowmere::Core {

void CollisionEventBroadcaster::Reflect(Engine::TypeBuilder<CollisionEventBroadcaster>& t) {
    t.Field("Receivers", &CollisionEventBroadcaster::Receivers);
    t.Field("TriggerEnter", &CollisionEventBroadcaster::TriggerEnter);
    t.Field("TriggerExit", &CollisionEventBroadcaster::TriggerExit);
    t.Field("TriggerStay", &CollisionEventBroadcaster::TriggerStay);
    t.Field("CollisionEnter", &CollisionEventBroadcaster::CollisionEnter);
    t.Field("CollisionExit", &CollisionEventBroadcaster::CollisionExit);
    t.Field("CollisionStay", &CollisionEventBroadcaster::CollisionStay);
}

namespace {

using Receiver = ICollisionEventReceiver;

std::vector<BroadcasterData>::iterator FindRecord(std::vector<BroadcasterData>& records,
                                                  const CollisionEventBroadcaster* broadcaster) {
    return std::find_if(records.begin(), records.end(), [&](const BroadcasterData& record) {
        return record.CollisionEventBroadcaster() == broadcaster;
    });
}

// The receiver's text in log lines: its object's name when it is an engine object.
std::string TextOf(Receiver* receiver) {
    if (auto* object = dynamic_cast<Engine::Object*>(receiver)) return object->ToString();
    return Engine::ShortTypeName(typeid(*receiver));
}

} // namespace

void CollisionEventBroadcaster::Start() {
    // AddReceiver leaves the list as it is for receivers already in it; the copy keeps the walk safe anyway.
    const std::vector<Engine::Ref<Receiver>> listed = Receivers;
    for (const Engine::Ref<Receiver>& receiver : listed)
        if (receiver) AddReceiver(receiver.Get());
}

void CollisionEventBroadcaster::Unsubscribe(Receiver* receiver) {
    CTriggerEnter.Remove(receiver, &Receiver::TriggerEnter);
    CTriggerExit.Remove(receiver, &Receiver::TriggerExit);
    CTriggerStay.Remove(receiver, &Receiver::TriggerStay);
    CCollisionEnter.Remove(receiver, &Receiver::CollisionEnter);
    CCollisionExit.Remove(receiver, &Receiver::CollisionExit);
    CCollisionStay.Remove(receiver, &Receiver::CollisionStay);
}

void CollisionEventBroadcaster::AddReceiver(Receiver* receiver) {
    if (!receiver) return;
    std::optional<std::vector<BroadcasterData>>& records = receiver->Broadcasters();
    if (!records) records.emplace();
    auto record = FindRecord(*records, this);
    if (record != records->end()) {
        record->UpdateData(true);
    } else {
        records->emplace_back(this, true);
    }
    // Off first, then on: each handler is subscribed exactly once however often the receiver is added.
    Unsubscribe(receiver);
    CTriggerEnter.Add(receiver, &Receiver::TriggerEnter);
    CTriggerExit.Add(receiver, &Receiver::TriggerExit);
    CTriggerStay.Add(receiver, &Receiver::TriggerStay);
    CCollisionEnter.Add(receiver, &Receiver::CollisionEnter);
    CCollisionExit.Add(receiver, &Receiver::CollisionExit);
    CCollisionStay.Add(receiver, &Receiver::CollisionStay);
    bool listed = std::any_of(Receivers.begin(), Receivers.end(),
                              [&](const Engine::Ref<Receiver>& r) { return r.Get() == receiver; });
    if (!listed) Receivers.emplace_back(receiver);
}

void CollisionEventBroadcaster::RemoveReceiver(Receiver* receiver) {
    if (!receiver) return;
    std::optional<std::vector<BroadcasterData>>& records = receiver->Broadcasters();
    if (!records) return;
    auto record = FindRecord(*records, this);
    if (record == records->end()) {
        Engine::Log::Warning(TextOf(receiver) + " does not include " + ToString() + " broadcaster", this);
        return;
    }
    record->UpdateData(false);
    Unsubscribe(receiver);
    std::erase_if(Receivers, [&](const Engine::Ref<Receiver>& r) { return r.Get() == receiver; });
}

void CollisionEventBroadcaster::OnTriggerEnter(Engine::Collider* other) {
    CTriggerEnter.Raise(other);
    TriggerEnter.Invoke(other);
}

void CollisionEventBroadcaster::OnTriggerExit(Engine::Collider* other) {
    CTriggerExit.Raise(other);
    TriggerExit.Invoke(other);
}

void CollisionEventBroadcaster::OnTriggerStay(Engine::Collider* other) {
    CTriggerStay.Raise(other);
    TriggerStay.Invoke(other);
}

void CollisionEventBroadcaster::OnCollisionEnter(const Engine::Collision& collision) {
    CCollisionEnter.Raise(collision);
    CollisionEnter.Invoke(collision);
}

void CollisionEventBroadcaster::OnCollisionExit(const Engine::Collision& collision) {
    CCollisionExit.Raise(collision);
    CollisionExit.Invoke(collision);
}

void CollisionEventBroadcaster::OnCollisionStay(const Engine::Collision& collision) {
    CCollisionStay.Raise(collision);
    CollisionStay.Invoke(collision);
}

} // namespace Tallowmere::Core
