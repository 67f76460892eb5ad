#pragma once

#include "framework/Core/LevelBase.h"

#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::Samples::Runner {

class FinishLine;

// The root of a runner level template: when the level comes to life it asks the level generator for the
// segments of generated level `levelIndex` and lays them end to end along the run under `track`, from
// z = 0. The runner, the camera intro and the screens of the level read the track from here. A level
// whose segments cannot be had logs the generator's error and has no track: the runner falls.
class RunnerLevel final : public Core::LevelBase {
public:
    // The generated level this template plays.
    int levelIndex = 0;
    // The parent of the segments; this object when unset.
    Engine::Ref<Engine::Transform> track;

    // The level being played (GameManagerBase::I's active level), or null.
    static RunnerLevel* Active();

    const std::vector<Engine::Ref<Engine::GameObject>>& Segments() const { return m_segments; }
    // Where the track ends, and the finish line (absent when the level has none).
    float TrackLength() const { return m_trackLength; }
    FinishLine* Finish() const { return m_finish.Get(); }
    // How far a world z is on the way from `startZ` (0) to the finish line (1), clamped to 0..1; the
    // screens count from where the runner stands when the level starts, so the bar begins empty.
    float Progress(float z, float startZ = 0.0f) const;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<RunnerLevel>& t);

private:
    void BuildTrack();

    std::vector<Engine::Ref<Engine::GameObject>> m_segments;
    Engine::Ref<FinishLine> m_finish;
    float m_trackLength = 0.0f;
    bool m_built = false;
};

} // namespace Tallowmere::Samples::Runner
