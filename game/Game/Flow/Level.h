#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/Hammer/PlayerMotion.h"

#include "framework/Core/LevelBase.h"

#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The game's level component, on the root object of every level template. During the run it checks every
// frame whether all its win conditions hold and then wins the level; it also gives its player motions
// their chance to play. A level with no win conditions is never won by this check. The progress display
// counts _progressBarConditions.
class Level : public Core::LevelBase {
public:
    // All must hold to win. An absent entry never holds (it is reported once), so a level is never won on
    // conditions that are not there.
    std::vector<Engine::Ref<Condition>> LevelWinCondition;
    std::vector<Engine::Ref<PlayerMotion>> PlayerMotions;
    std::vector<Engine::Ref<Condition>> _progressBarConditions;

    const std::vector<Engine::Ref<Condition>>& GetProgressConditions() const {
        return _progressBarConditions;
    }

    void Update() override;

    static void Reflect(Engine::TypeBuilder<Level>& t);

private:
    bool AllWinConditionsHold();

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
