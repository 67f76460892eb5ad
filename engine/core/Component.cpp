#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Tallowmere::Engine {

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::Name() const {
    return m_gameObject ? m_gameObject->Name() : m_name;
}

void Component::SetName(std::string name) {
    if (m_gameObject) {
        m_gameObject->SetName(std::move(name));
    } else {
        m_name = std::move(name);
    }
}

std::string Component::TypeName() const {
    // typeid on the dereferenced object gives the most derived type, so logs name the concrete
    // component.
    return ShortTypeName(typeid(*this));
}

const std::string& Component::Tag() const {
    // Static because a reference is returned and must outlive the call.
    static const std::string untagged = "Untagged";
    return m_gameObject ? m_gameObject->Tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return Tag() == tag;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag is already stored here, so a change made while the object is inactive is
    // remembered, but the world is not told.
    if (!m_gameObject || m_dead || !m_gameObject->IsActiveInHierarchy()) return;
    World* world = m_gameObject->GetWorld();
    if (enabled) {
        if (!m_active) world->EnableComponent(this);
    } else {
        if (m_active) world->DisableComponent(this);
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!sequence.IsValid()) return {};
    if (!m_gameObject || m_dead || !m_gameObject->IsActiveInHierarchy()) {
        Log::Error("Sequence couldn't be started because the game object '" + Name() + "' is inactive!",
                   this);
        return {};
    }
    // Finished handles are dropped at each start, which keeps the list from growing with every
    // sequence ever run.
    std::erase_if(m_sequences, [](const SequenceHandle& h) { return h.IsFinished(); });
    SequenceHandle handle = m_gameObject->GetWorld()->Scheduler().Start(this, std::move(sequence));
    // A sequence that ended during Start has nothing left to stop, so its handle is returned but
    // not kept.
    if (handle.IsRunning()) m_sequences.push_back(handle);
    return handle;
}

void Component::StopSequence(const SequenceHandle& handle) {
    handle.Stop();
}

void Component::StopAllSequences() {
    if (m_sequences.empty()) return;
    std::vector<SequenceHandle> sequences;
    // Emptying the member first keeps this loop valid if stopping a sequence leads to code that
    // changes m_sequences.
    sequences.swap(m_sequences);
    for (auto& h : sequences)
        h.Stop();
}

void Component::Invoke(std::function<void()> action, float seconds, bool realTime) {
    // Unlike StartSequence, this accepts an inactive object, and it drops the action without
    // logging when unattached or dead.
    if (!m_gameObject || m_dead) return;
    m_gameObject->GetWorld()->Scheduler().Invoke(this, std::move(action), seconds, realTime);
}

void Component::CancelInvokes() {
    // Death is not checked, so calls still pending can be cancelled for a dead component.
    if (!m_gameObject) return;
    m_gameObject->GetWorld()->Scheduler().CancelInvokes(this);
}

void Component::ReportException(const char* where, const char* what) const {
    Log::Error("Exception in " + std::string(where) + " of " + TypeName() + " on '" + Name() + "': " + what,
               this);
}

void Component::RequestDestroy(float delay) {
    // An unattached component has no world to go through, so the base class handles it.
    if (!m_gameObject) {
        Object::RequestDestroy(delay);
        return;
    }
    m_gameObject->GetWorld()->RequestDestroy(this, delay);
}

void Component::DestroyNow() {
    if (!m_gameObject) {
        Object::DestroyNow();
        return;
    }
    m_gameObject->GetWorld()->DestroyComponentNow(this);
}

} // namespace Tallowmere::Engine
