/*
 * Translates each thing a sequence can co_await into a SequenceAwaiter that carries the sequence's
 * state, a kind and that kind's data. On suspension the awaiter goes to the world's scheduler,
 * which also starts nested sequences and performs stops. The state must therefore have a world
 * before a wait suspends or a nested sequence is awaited.
 */
#include "engine/core/Sequence.h"

#include "engine/core/World.h"

namespace Tallowmere::Engine {

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        // Assignment frees the frame held so far, then empties the source so that one frame is
        // never destroyed twice.
        if (m_handle) m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    // A sequence that was never started owns its frame.
    if (m_handle) m_handle.destroy();
}

// The coroutine handle is ignored because the scheduler is given the sequence's state instead.
void SequenceAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    state->world->Scheduler().Enqueue(state, *this);
}

using Kind = SequenceAwaiter::Kind;

SequenceAwaiter Sequence::promise_type::await_transform(WaitFrame) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::Frame;
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(WaitSeconds w) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::Seconds;
    a.seconds = w.seconds;
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(WaitRealSeconds w) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::RealSeconds;
    a.seconds = w.seconds;
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(WaitEndOfFrame) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::EndOfFrame;
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(WaitPhysicsStep) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::PhysicsStep;
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(CustomWait& wait) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::Custom;
    // Only the address is kept, so the wait object must outlive the suspension.
    a.custom = &wait;
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(CustomWait* wait) noexcept {
    SequenceAwaiter a;
    a.state = state;
    if (wait) {
        a.kind = Kind::Custom;
        a.custom = wait;
    } else {
        a.kind = Kind::Frame; // waiting on nothing waits one frame
    }
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(WaitUntil w) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::Predicate;
    auto predicate = std::move(w.predicate);
    // Predicate waits share one sense, true meaning keep waiting, so the until condition is
    // negated. An empty predicate yields false and does not hold the sequence.
    a.predicate = [predicate]() { return predicate ? !predicate() : false; };
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(WaitWhile w) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::Predicate;
    a.predicate = std::move(w.predicate);
    if (!a.predicate) a.predicate = [] { return false; };
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(Sequence&& nested) {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::Child;
    a.ownsChild = true;
    // The nested sequence is handed over while the co_await expression is evaluated, before the
    // parent suspends, so it may already have finished when ready is computed.
    a.child = state->world->Scheduler().StartNested(state, std::move(nested));
    a.ready = !a.child || a.child->finished;
    return a;
}

SequenceAwaiter Sequence::promise_type::await_transform(const SequenceHandle& other) noexcept {
    SequenceAwaiter a;
    a.state = state;
    a.kind = Kind::Child;
    // The awaited sequence was started elsewhere, so this wait does not own it, unlike the nested
    // case. An empty handle or a finished sequence counts as ready.
    a.ownsChild = false;
    a.child = other.State();
    a.ready = !a.child || a.child->finished;
    return a;
}

void SequenceHandle::Stop() const {
    // Stopping an empty handle, a finished sequence or one without a world does nothing, so
    // repeated stops are harmless.
    if (!m_state || m_state->finished || !m_state->world) return;
    m_state->world->Scheduler().Stop(m_state);
}

} // namespace Tallowmere::Engine
