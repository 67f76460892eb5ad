#pragma once

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::TimelineControl {
class TimelineDriver;
}

namespace Tallowmere::Samples::Runner {

// Sets the camera up for a level's intro and ends it when the run starts. As the level comes to life the
// camera rig's target-switching provider is given two targets, the finish line first and then the
// runner, and the rig is put at the finish at once; the level's timeline (its `intro` driver) then flies
// the camera back to the runner (NextCameraTarget) and round it (RotateAround). When the run starts
// before the intro is over, the intro is stopped (the driver gives the camera back) and the camera
// follows the runner. In the level template, next to its timeline.
class RunnerCameraIntro final : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::Transform> runner;
    Engine::Ref<TimelineControl::TimelineDriver> intro;

    void Awake() override;
    void OnLevelStarted() override;

    static void Reflect(Engine::TypeBuilder<RunnerCameraIntro>& t);
};

} // namespace Tallowmere::Samples::Runner
