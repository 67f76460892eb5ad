#include "game/Game/Screens/ProgressBar.h"

#include "game/Game/Flow/LevelScope.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace Tallowmere::Game {

void ProgressBar::Reflect(Engine::TypeBuilder<ProgressBar>& t) {
    t.Field("_progressTrackerTemplate", &ProgressBar::_progressTrackerTemplate);
}

using namespace Engine;

void ProgressBar::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    RemoveMarks();
    _progressConditions = LevelScope::ProgressConditions();
    MakeMarks();
}

void ProgressBar::RemoveMarks() {
    for (const Ref<ProgressTracker>& tracker : _activeProgressTrackers)
        if (tracker) Object::Destroy(tracker->gameObject());
    _activeProgressTrackers.clear();
}

void ProgressBar::MakeMarks() {
    if (_progressConditions.empty()) return;
    if (!_progressTrackerTemplate.IsSet()) {
        Log::Warning("ProgressBar has no mark template; no progress is shown.", this);
        return;
    }
    for (size_t i = 0; i < _progressConditions.size(); ++i) {
        Condition* condition = _progressConditions[i].Get();
        if (!condition) {
            Log::Warning("ProgressBar: progress condition " + std::to_string(i) +
                             " of the level is missing; it gets no mark.",
                         this);
            continue;
        }
        ProgressTracker* tracker = Instantiate(_progressTrackerTemplate, transform());
        if (!tracker) continue;
        tracker->Initialize(condition);
        _activeProgressTrackers.emplace_back(tracker);
    }
}

} // namespace Tallowmere::Game
