#include "samples/runner/RunnerLevel.h"

#include "samples/runner/FinishLine.h"
#include "samples/runner/RunnerSegment.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/LevelGenerator/LevelGenerator.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"

namespace Tallowmere::Samples::Runner {

void RunnerLevel::Reflect(Engine::TypeBuilder<RunnerLevel>& t) {
    t.Field("levelIndex", &RunnerLevel::levelIndex);
    t.Field("track", &RunnerLevel::track);
}

RunnerLevel* RunnerLevel::Active() {
    Core::GameManagerBase* manager = Core::GameManagerBase::I.Get();
    return manager ? dynamic_cast<RunnerLevel*>(manager->ActiveLevel()) : nullptr;
}

void RunnerLevel::Awake() {
    if (!m_built) BuildTrack();
}

void RunnerLevel::BuildTrack() {
    m_built = true;
    LevelGeneration::LevelGenerator* generator = LevelGeneration::LevelGenerator::I.Get();
    if (!generator) {
        Engine::Log::Error("There is no level generator to build the runner's track from.", this);
        return;
    }
    std::optional<std::vector<Engine::TemplateRef<>>> segments = generator->GetLevel(levelIndex);
    if (!segments) return;
    Engine::Transform* parent = track ? track.Get() : transform();
    float z = 0.0f;
    for (const Engine::TemplateRef<>& segment : *segments) {
        const Engine::Vector3 at = parent->TransformPoint(Engine::Vector3(0.0f, 0.0f, z));
        Engine::GameObject* piece =
            Engine::Instantiate(segment, Engine::InstantiateOptions().Parent(parent).At(at));
        m_segments.emplace_back(piece);
        RunnerSegment* info = piece->GetComponent<RunnerSegment>();
        if (!info)
            Engine::Log::Warning(
                Engine::Text::Format("The segment {0} has no RunnerSegment: it counts as 0 long.",
                                     piece->Name()),
                piece);
        z += info ? info->length : 0.0f;
        if (!m_finish)
            if (FinishLine* finish = piece->GetComponentInChildren<FinishLine>()) m_finish = finish;
    }
    m_trackLength = z;
}

float RunnerLevel::Progress(float z, float startZ) const {
    const float end = m_finish ? m_finish->transform()->Position().z : m_trackLength;
    if (end <= startZ) return 0.0f;
    return Engine::Mathf::Clamp01((z - startZ) / (end - startZ));
}

} // namespace Tallowmere::Samples::Runner
