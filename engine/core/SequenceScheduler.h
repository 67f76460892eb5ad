#pragma once
// Resumes timed sequences and delayed calls at their moments of the frame. Owned by the world.

#include "engine/core/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tallowmere::Engine {

class Component;
class World;
struct ObjectHandle;

class SequenceScheduler {
public:
    explicit SequenceScheduler(World& world) : m_world(world) {}
    ~SequenceScheduler();

    // Starts a sequence for a component (null for a world task) and runs it up to its first wait.
    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(const std::shared_ptr<SequenceState>& state);
    void StopAll();

    void Invoke(Component* owner, std::function<void()> action, float seconds, bool realTime);
    void CancelInvokes(const Component* owner);

    // Frame step 6: waits for a frame, for seconds, custom waits, delayed calls.
    void ResumeFrameWaits();
    // Frame step 10.
    void ResumeEndOfFrame();
    // After each physics step's messages.
    void ResumePhysicsStep();

    // Used by the awaiters.
    void Enqueue(SequenceState* state, SequenceAwaiter& awaiter);
    std::shared_ptr<SequenceState> StartNested(SequenceState* parent, Sequence sequence);

    size_t WaitingCount() const;

private:
    struct DelayedCall {
        Component* owner;
        ObjectHandle* ownerHandle;
        std::function<void()> action;
        double due;
        uint64_t queuedFrame;
        bool realTime;
        bool cancelled;
    };

    std::shared_ptr<SequenceState> Launch(Component* owner, Sequence sequence);
    void Resume(const std::shared_ptr<SequenceState>& state);
    void Finish(const std::shared_ptr<SequenceState>& state);
    bool IsDue(const SequenceState& state) const;
    std::shared_ptr<SequenceState> Share(SequenceState* raw) const;

    World& m_world;
    std::vector<std::shared_ptr<SequenceState>> m_all; // every unfinished sequence
    std::vector<std::shared_ptr<SequenceState>> m_frameWaits;
    std::vector<std::shared_ptr<SequenceState>> m_endOfFrame;
    std::vector<std::shared_ptr<SequenceState>> m_physicsStep;
    std::vector<DelayedCall> m_delayed;
    std::vector<std::shared_ptr<SequenceState>> m_scratch;
};

} // namespace Tallowmere::Engine
