#pragma once

#include "framework/TimelineControl/TimelineController.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {
class MotionController;
}

namespace Tallowmere::TimelineControl {

// Plays a TimelineController, once a frame: the group after the last executed one waits for its
// condition (a countdown starts counting when the group's turn comes; a line test looks again every
// frame); when it holds, the group counts as executed and its actions start in order, each at once after
// the one before unless that one has StartNextActionOnFinish, in which case it waits for it to finish.
// The next group may start in the same frame, unless this one has FinishThisBeforeStartingNext. A camera
// override an action takes is given back as soon as no action of the driver is under way, and when the
// driver is disabled or destroyed (which also ends the actions under way). Put it on the timeline's
// object; disabling and enabling it again goes on from the group it was waiting for.
class TimelineDriver final : public Engine::Component {
public:
    // The timeline to play; the TimelineController on this object when left unset.
    Engine::Ref<TimelineController> timeline;

    // Every group has been executed and no action is under way.
    bool IsFinished() const;
    // Whether the driver holds the camera taken by one of its actions.
    bool HoldsCamera() const { return static_cast<bool>(m_overridden); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<TimelineDriver>& t);

private:
    struct StartedGroup {
        int group = 0;
        // The next action of the group to start.
        size_t next = 0;
        // The last action started with StartNextActionOnFinish: the rest waits for it.
        Engine::Ref<TimedAction> blocking;
        std::vector<Engine::Ref<TimedAction>> running;
    };

    void StartWaitingGroups();
    // Starts what may start of the group; true when all of its actions are started and done.
    bool Advance(StartedGroup& started);
    void StartAction(TimedAction& action, StartedGroup& started);
    bool IsGroupUnderWay(int group) const;
    bool AnyActionRunning() const;
    void ReleaseCamera();
    void StopAll();

    std::vector<StartedGroup> m_started;
    // The group whose condition has been told its turn came (-1 for none).
    int m_reached = -1;
    Engine::Ref<CameraSystem::MotionController> m_overridden;
};

} // namespace Tallowmere::TimelineControl
