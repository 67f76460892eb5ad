#pragma once
// Timed sequences on C++20 coroutines. A sequence is a member function returning Sequence that waits with
// co_await:
//
//     Sequence Fade::Run() {
//         while (t < 1) { t += Time::UnscaledDeltaTime(); co_await WaitFrame{}; }
//         co_await WaitSeconds{0.5f};          // scaled game time
//         co_await WaitRealSeconds{3};         // real time, also while the time scale is 0
//         co_await Other();                    // runs Other as a nested sequence and waits for its end
//     }
//     handle = StartSequence(Run());
//
// A Sequence value is created unstarted and does nothing until a component (or the world) starts it;
// starting runs it at once up to its first wait. Waits: one frame, scaled seconds (0 resumes the next
// frame), real seconds, the end of the frame, the next physics step, another sequence, a custom wait
// asked once a frame. The frame loop resumes sequences on the main thread.

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Tallowmere::Engine {

class Component;
class World;
struct SequenceState;

struct WaitFrame {};
struct WaitSeconds {
    float seconds = 0.0f;
};
struct WaitRealSeconds {
    float seconds = 0.0f;
};
struct WaitEndOfFrame {};
struct WaitPhysicsStep {};

// A wait that is asked once a frame (in the sequence step of the frame) whether it keeps waiting. The
// object must outlive the wait.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

// Waits until the predicate holds (asked once a frame).
struct WaitUntil {
    std::function<bool()> predicate;
};
// Waits while the predicate holds (asked once a frame).
struct WaitWhile {
    std::function<bool()> predicate;
};

class SequenceHandle;

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : m_handle(h) {}
    Sequence(Sequence&& o) noexcept : m_handle(o.m_handle) { o.m_handle = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool IsValid() const { return static_cast<bool>(m_handle); }
    Handle Release() {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }

private:
    Handle m_handle;
};

// Awaiter used for every wait; the scheduler fills the details.
struct SequenceAwaiter {
    enum class Kind : uint8_t {
        Frame,
        Seconds,
        RealSeconds,
        EndOfFrame,
        PhysicsStep,
        Custom,
        Predicate,
        Child
    };

    SequenceState* state = nullptr;
    Kind kind = Kind::Frame;
    float seconds = 0.0f;
    CustomWait* custom = nullptr;
    std::function<bool()> predicate; // true while waiting
    std::shared_ptr<SequenceState> child;
    bool ownsChild = false;
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

struct Sequence::promise_type {
    SequenceState* state = nullptr;
    std::exception_ptr exception;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    SequenceAwaiter await_transform(WaitFrame) noexcept;
    SequenceAwaiter await_transform(WaitSeconds w) noexcept;
    SequenceAwaiter await_transform(WaitRealSeconds w) noexcept;
    SequenceAwaiter await_transform(WaitEndOfFrame) noexcept;
    SequenceAwaiter await_transform(WaitPhysicsStep) noexcept;
    SequenceAwaiter await_transform(CustomWait& wait) noexcept;
    SequenceAwaiter await_transform(CustomWait* wait) noexcept;
    SequenceAwaiter await_transform(WaitUntil w) noexcept;
    SequenceAwaiter await_transform(WaitWhile w) noexcept;
    // Runs the sequence as a nested one, owned like this one, and waits for its end.
    SequenceAwaiter await_transform(Sequence&& nested);
    // Waits for another running sequence to end (it is not stopped with this one).
    SequenceAwaiter await_transform(const SequenceHandle& other) noexcept;
};

// The run-time state of a started sequence, shared by the scheduler and the handles.
struct SequenceState : std::enable_shared_from_this<SequenceState> {
    Sequence::Handle coroutine;
    World* world = nullptr;
    Component* owner = nullptr; // cleared when the owner goes; null for world tasks
    SequenceAwaiter::Kind wait = SequenceAwaiter::Kind::Frame;
    double due = 0.0;
    uint64_t queuedFrame = 0;
    CustomWait* custom = nullptr;
    std::function<bool()> predicate;
    std::shared_ptr<SequenceState> awaited; // the sequence this one waits for
    bool ownsAwaited = false;               // nested: stopped together with this one
    std::vector<std::weak_ptr<SequenceState>> waiters;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// A handle to a started sequence. It stays valid after the sequence ends and then reports it finished.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> s) : m_state(std::move(s)) {}

    // Running: started and not yet ended or stopped.
    bool IsRunning() const { return m_state && !m_state->finished; }
    bool IsFinished() const { return !IsRunning(); }
    explicit operator bool() const { return IsRunning(); }
    // Stops the sequence for good; quiet when it already ended.
    void Stop() const;
    const std::shared_ptr<SequenceState>& State() const { return m_state; }
    friend bool operator==(const SequenceHandle& a, const SequenceHandle& b) {
        return a.m_state == b.m_state;
    }

private:
    std::shared_ptr<SequenceState> m_state;
};

} // namespace Tallowmere::Engine
