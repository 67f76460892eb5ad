#include "framework/TimelineControl/TimelineDriver.h"

#include "framework/TimelineControl/RigMotionController.h"

#include "framework/CameraSystem/MotionController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Tallowmere::TimelineControl {

void TimelineDriver::Reflect(Engine::TypeBuilder<TimelineDriver>& t) {
    t.Field("timeline", &TimelineDriver::timeline);
}

void TimelineDriver::Awake() {
    if (!timeline) timeline = GetComponent<TimelineController>();
}

bool TimelineDriver::IsFinished() const {
    if (!timeline) return true;
    const int last = static_cast<int>(timeline->TimedActionGroups.size()) - 1;
    return timeline->LastExecutedActionNo >= last && m_started.empty();
}

bool TimelineDriver::IsGroupUnderWay(int group) const {
    return std::any_of(m_started.begin(), m_started.end(),
                       [group](const StartedGroup& started) { return started.group == group; });
}

bool TimelineDriver::AnyActionRunning() const {
    for (const StartedGroup& started : m_started)
        for (const Engine::Ref<TimedAction>& action : started.running)
            if (action && action->IsRunning()) return true;
    return false;
}

void TimelineDriver::Update() {
    // The timeline went away: its conditions went with it, so the countdowns must not run on.
    if (!timeline) {
        StopAll();
        return;
    }
    for (size_t i = 0; i < m_started.size();) {
        if (Advance(m_started[i]))
            m_started.erase(m_started.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    StartWaitingGroups();
    if (!AnyActionRunning()) ReleaseCamera();
}

void TimelineDriver::StartWaitingGroups() {
    std::vector<TimedActionGroup>& groups = timeline->TimedActionGroups;
    while (true) {
        const int next = timeline->LastExecutedActionNo + 1;
        if (next < 0 || next >= static_cast<int>(groups.size())) return;
        const int previous = next - 1;
        if (previous >= 0 && groups[static_cast<size_t>(previous)].FinishThisBeforeStartingNext &&
            IsGroupUnderWay(previous))
            return;
        TimedActionGroup& group = groups[static_cast<size_t>(next)];
        if (group.Condition) {
            if (m_reached != next) {
                m_reached = next;
                group.Condition->Reached(*this);
            }
            group.Condition->Refresh();
            if (!group.Condition->IsConditionMet) return;
        }
        timeline->ExecuteAction();
        StartedGroup started;
        started.group = next;
        if (!Advance(started)) m_started.push_back(std::move(started));
        // Starting actions may change the list of groups (an action's own code); look again.
    }
}

bool TimelineDriver::Advance(StartedGroup& started) {
    std::vector<TimedActionGroup>& groups = timeline->TimedActionGroups;
    if (started.group >= static_cast<int>(groups.size())) return true;
    const std::vector<Engine::Ref<TimedAction>>& actions =
        groups[static_cast<size_t>(started.group)].TimedActions;
    while (started.next < actions.size()) {
        if (started.blocking && started.blocking->IsRunning()) break;
        started.blocking = nullptr;
        TimedAction* action = actions[started.next++].Get();
        // An action that is gone is skipped, like one that finished at once.
        if (action) StartAction(*action, started);
    }
    std::erase_if(started.running,
                  [](const Engine::Ref<TimedAction>& action) { return !action || !action->IsRunning(); });
    return started.next >= actions.size() && started.running.empty();
}

void TimelineDriver::StartAction(TimedAction& action, StartedGroup& started) {
    action.IsExecutionConditionMet = true;
    CameraSystem::MotionController* controller = RigMotionController();
    const bool wasOverridden = controller && controller->isCameraMovementOverriden;
    action.StartAction();
    // Only an override this driver's action took is given back: someone else's stays theirs.
    if (controller && !wasOverridden && controller->isCameraMovementOverriden) m_overridden = controller;
    if (action.IsRunning()) {
        started.running.emplace_back(&action);
        if (action.StartNextActionOnFinish) started.blocking = &action;
    }
}

void TimelineDriver::ReleaseCamera() {
    if (m_overridden) m_overridden->isCameraMovementOverriden = false;
    m_overridden = nullptr;
}

void TimelineDriver::StopAll() {
    for (StartedGroup& started : m_started)
        for (Engine::Ref<TimedAction>& action : started.running)
            if (action) action->StopAction();
    m_started.clear();
    // Countdowns run on this component; a group reached again starts its countdown again.
    StopAllSequences();
    m_reached = -1;
    ReleaseCamera();
}

void TimelineDriver::OnDisable() {
    StopAll();
}

} // namespace Tallowmere::TimelineControl
