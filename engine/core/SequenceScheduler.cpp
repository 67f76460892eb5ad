#include "engine/core/SequenceScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Tallowmere::Engine {

using Kind = SequenceAwaiter::Kind;

namespace {

// Logs an exception caught at a sequence's boundary: naming the owning component, or as a line of its
// own (`ownerless`) for world tasks and owner-less calls. Any thrown type is caught.
void ReportException(const Component* owner, const char* where, const char* ownerless,
                     const std::exception_ptr& exception) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (owner) {
        owner->ReportException(where, what.c_str());
    } else {
        Log::Error("Exception in " + std::string(ownerless) + ": " + what);
    }
}

} // namespace

// Coroutine handles do not free their frames by themselves, so every listed sequence is stopped,
// and its frame destroyed, before the lists go.
SequenceScheduler::~SequenceScheduler() {
    StopAll();
}

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    return SequenceHandle(Launch(owner, std::move(sequence)));
}

// Returns null for an empty sequence. The returned state may already be finished, since the first
// step runs in here and need not reach a wait.
std::shared_ptr<SequenceState> SequenceScheduler::Launch(Component* owner, Sequence sequence) {
    // From here on the frame belongs to the state and is destroyed in Finish; the emptied Sequence
    // no longer owns it.
    Sequence::Handle h = sequence.Release();
    if (!h) return nullptr;
    auto state = std::make_shared<SequenceState>();
    state->coroutine = h;
    state->world = &m_world;
    state->owner = owner;
    // The promise gets a plain pointer, which Share turns back into a shared one. It must be set
    // before the first Resume, whose waits need it.
    h.promise().state = state.get();
    // Forget finished sequences now and then, so that the list stays short.
    if (m_all.size() > 64 && m_all.size() % 64 == 0) {
        // The list is pruned when a start finds it at a multiple of 64 above 64, so first at 128
        // entries. Between prunings it also holds finished states.
        std::erase_if(m_all, [](const std::shared_ptr<SequenceState>& s) { return s->finished; });
    }
    m_all.push_back(state);
    Resume(state);
    return state;
}

// The nested sequence inherits the parent's owner, so its exceptions are reported to the same
// component.
std::shared_ptr<SequenceState> SequenceScheduler::StartNested(SequenceState* parent, Sequence sequence) {
    return Launch(parent->owner, std::move(sequence));
}

std::shared_ptr<SequenceState> SequenceScheduler::Share(SequenceState* raw) const {
    return raw->shared_from_this();
}

// Records what the sequence waits for and files it. Custom wait and predicate are cleared first so
// that nothing from an earlier wait is kept alive or asked again.
void SequenceScheduler::Enqueue(SequenceState* raw, SequenceAwaiter& awaiter) {
    if (raw->stopRequested) return; // ended by Resume once the step returns
    const TimeState& time = m_world.GetTime();
    raw->wait = awaiter.kind;
    raw->queuedFrame = time.frameCount;
    raw->custom = nullptr;
    raw->predicate = nullptr;
    std::shared_ptr<SequenceState> state = Share(raw);
    switch (awaiter.kind) {
    case Kind::Frame:
        m_frameWaits.push_back(std::move(state));
        break;
    case Kind::Seconds:
        // The deadline is absolute: a wait of 0.5 s begun at game time 5.0 is due at 5.5. The
        // real-time case does the same on the host clock.
        raw->due = time.time + static_cast<double>(awaiter.seconds);
        m_frameWaits.push_back(std::move(state));
        break;
    case Kind::RealSeconds:
        raw->due = time.realtime + static_cast<double>(awaiter.seconds);
        m_frameWaits.push_back(std::move(state));
        break;
    case Kind::Custom:
        raw->custom = awaiter.custom;
        m_frameWaits.push_back(std::move(state));
        break;
    case Kind::Predicate:
        raw->predicate = std::move(awaiter.predicate);
        m_frameWaits.push_back(std::move(state));
        break;
    case Kind::EndOfFrame:
        m_endOfFrame.push_back(std::move(state));
        break;
    case Kind::PhysicsStep:
        m_physicsStep.push_back(std::move(state));
        break;
    case Kind::Child:
        raw->awaited = awaiter.child;
        raw->ownsAwaited = awaiter.ownsChild;
        // The waiter is registered as a weak reference, so an awaited sequence does not keep its
        // waiters alive.
        if (awaiter.child) awaiter.child->waiters.push_back(state);
        break;
    }
}

// Asks user code for custom waits and predicates, so it can throw; ResumeFrameWaits catches that.
// A stored predicate means "keep waiting", hence the negation.
bool SequenceScheduler::IsDue(const SequenceState& s) const {
    const TimeState& time = m_world.GetTime();
    if (s.queuedFrame >= time.frameCount) return false; // never in the frame that asked for the wait
    switch (s.wait) {
    case Kind::Frame:
        return true;
    case Kind::Seconds:
        return time.time >= s.due;
    case Kind::RealSeconds:
        return time.realtime >= s.due;
    case Kind::Custom:
        return !s.custom->KeepWaiting();
    case Kind::Predicate:
        return !s.predicate();
    default:
        return false;
    }
}

// Runs one step, up to the next wait or the end. The running flag keeps a coroutine from being
// resumed from inside its own step, and tells Stop not to destroy a frame that is still executing.
void SequenceScheduler::Resume(const std::shared_ptr<SequenceState>& state) {
    if (state->finished || state->running) return;
    state->running = true;
    state->coroutine.resume();
    state->running = false;
    if (state->coroutine.done() || state->stopRequested) Finish(state);
}

void SequenceScheduler::Finish(const std::shared_ptr<SequenceState>& state) {
    if (state->finished) return;
    state->finished = true;
    Sequence::Handle coroutine = state->coroutine;
    state->coroutine = nullptr;
    std::exception_ptr exception = coroutine ? coroutine.promise().exception : nullptr;
    std::shared_ptr<SequenceState> awaited = std::move(state->awaited);
    if (awaited && state->ownsAwaited) Stop(awaited);
    if (coroutine) coroutine.destroy();
    if (exception) ReportException(state->owner, "a sequence", "a world task", exception);
    // Whoever waited for this sequence goes on now.
    std::vector<std::weak_ptr<SequenceState>> waiters = std::move(state->waiters);
    for (auto& weak : waiters) {
        if (auto waiter = weak.lock()) {
            if (!waiter->finished && waiter->wait == Kind::Child && waiter->awaited == state) {
                waiter->awaited.reset();
                Resume(waiter);
            }
        }
    }
    state->owner = nullptr;
}

void SequenceScheduler::Stop(const std::shared_ptr<SequenceState>& state) {
    if (!state || state->finished) return;
    if (state->running) {
        // Stopped from inside its own step: it ends at its next wait.
        state->stopRequested = true;
        if (state->awaited && state->ownsAwaited) Stop(state->awaited);
        return;
    }
    Finish(state);
}

void SequenceScheduler::StopAll() {
    // Works on a copy, since stopping a sequence can resume a waiter whose code starts another one
    // and so changes m_all.
    auto all = m_all;
    for (auto& s : all)
        Stop(s);
    m_all.clear();
    m_frameWaits.clear();
    m_endOfFrame.clear();
    m_physicsStep.clear();
    for (auto& call : m_delayed)
        if (call.ownerHandle) call.ownerHandle->Release();
    m_delayed.clear();
}

// Schedules an action on the scaled or the real clock: 2 s asked at time 10 is due at 12, and 0 s
// runs in a later frame, not this one. An empty action is ignored.
void SequenceScheduler::Invoke(Component* owner, std::function<void()> action, float seconds, bool realTime) {
    if (!action) return;
    const TimeState& time = m_world.GetTime();
    DelayedCall call;
    call.owner = owner;
    call.ownerHandle = owner ? owner->Handle() : nullptr;
    // The retained handle outlives the owner, so its object pointer can still be tested when the
    // call comes due. Each Retain is paired with a Release when the call is removed.
    if (call.ownerHandle) call.ownerHandle->Retain();
    call.action = std::move(action);
    call.due = (realTime ? time.realtime : time.time) + static_cast<double>(seconds);
    call.queuedFrame = time.frameCount;
    call.realTime = realTime;
    call.cancelled = false;
    m_delayed.push_back(std::move(call));
}

// Marks the calls instead of erasing them, because an action may cancel while ResumeFrameWaits is
// walking the list by index.
void SequenceScheduler::CancelInvokes(const Component* owner) {
    for (auto& call : m_delayed)
        if (call.owner == owner) call.cancelled = true;
}

void SequenceScheduler::ResumeFrameWaits() {
    if (!m_frameWaits.empty()) {
        std::vector<std::shared_ptr<SequenceState>> batch;
        batch.swap(m_scratch);
        batch.swap(m_frameWaits);
        for (auto& s : batch) {
            if (s->finished) continue;
            if (s->wait == Kind::Child) continue; // moved on to wait for a sequence
            bool due = false;
            try {
                due = IsDue(*s);
            } catch (...) {
                // A wait that throws ends its sequence, like a step that throws.
                ReportException(s->owner, "a custom wait", "a custom wait of a world task",
                                std::current_exception());
                Stop(s);
                continue;
            }
            if (due) {
                Resume(s);
            } else {
                m_frameWaits.push_back(s);
            }
        }
        batch.clear();
        m_scratch.swap(batch);
    }

    if (!m_delayed.empty()) {
        const TimeState& time = m_world.GetTime();
        // Calls may add calls (they join at the end and wait for the next frame) or stop everything (the
        // list empties): the walk goes by index, rereads the size and keeps no reference across a call.
        const size_t count = m_delayed.size();
        for (size_t i = 0; i < count && i < m_delayed.size(); ++i) {
            DelayedCall& call = m_delayed[i];
            if (call.cancelled || call.queuedFrame >= time.frameCount) continue;
            double now = call.realTime ? time.realtime : time.time;
            if (now < call.due) continue;
            call.cancelled = true;
            bool ownerGone = call.ownerHandle && !call.ownerHandle->object;
            if (ownerGone) continue;
            std::function<void()> action = std::move(call.action);
            Component* owner = call.owner;
            if (owner) {
                owner->SafeCall("a delayed call", action);
            } else {
                try {
                    action();
                } catch (...) {
                    ReportException(nullptr, "a delayed call", "a delayed call", std::current_exception());
                }
            }
        }
        std::erase_if(m_delayed, [](DelayedCall& call) {
            if (!call.cancelled) return false;
            if (call.ownerHandle) call.ownerHandle->Release();
            return true;
        });
    }
}

// Sequences that ask for the end of the frame again during this pass go into the emptied member
// list and wait for the next call. ResumePhysicsStep works the same way.
void SequenceScheduler::ResumeEndOfFrame() {
    if (m_endOfFrame.empty()) return;
    std::vector<std::shared_ptr<SequenceState>> batch;
    batch.swap(m_endOfFrame);
    for (auto& s : batch)
        if (!s->finished && s->wait == Kind::EndOfFrame) Resume(s);
}

void SequenceScheduler::ResumePhysicsStep() {
    if (m_physicsStep.empty()) return;
    std::vector<std::shared_ptr<SequenceState>> batch;
    batch.swap(m_physicsStep);
    for (auto& s : batch)
        if (!s->finished && s->wait == Kind::PhysicsStep) Resume(s);
}

// Counts unfinished sequences, including those waiting for another sequence, which sit in no
// queue.
size_t SequenceScheduler::WaitingCount() const {
    return static_cast<size_t>(
        std::count_if(m_all.begin(), m_all.end(), [](auto& s) { return !s->finished; }));
}

} // namespace Tallowmere::Engine
