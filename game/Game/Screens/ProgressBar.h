#pragma once

#include "game/Game/Flow/Condition.h"
#include "game/Game/Screens/ProgressTracker.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The HUD's row of progress marks (the game's own, not the framework UI's ProgressBar): at every level
// initialized it removes the previous level's marks and makes one mark per progress condition of the
// active level, in order, as children of its object (whose layout places them).
class ProgressBar final : public Core::LevelBehaviour {
public:
    Engine::TemplateRef<ProgressTracker> _progressTrackerTemplate;
    std::vector<Engine::Ref<Condition>> _progressConditions;
    std::vector<Engine::Ref<ProgressTracker>> _activeProgressTrackers;

    void OnLevelInitialized() override;

    static void Reflect(Engine::TypeBuilder<ProgressBar>& t);

private:
    void RemoveMarks();
    void MakeMarks();
};

} // namespace Tallowmere::Game
