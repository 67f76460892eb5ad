#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Flow/Condition.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Animator;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class Player;

// A scripted animation of the player, played once per level when all its conditions hold: 2.5 seconds
// later the player's animator plays the state _motionAnimationIdentifier, and throwing is locked for
// _motionTime seconds unless _canThrowHammer. The level tries its motions every frame of the run.
class PlayerMotion : public Core::LevelBehaviour {
public:
    // Seconds the motion keeps throwing locked after it starts.
    float _motionTime = 0.0f;
    // The animator state played on the player.
    std::string _motionAnimationIdentifier;
    // When false, throwing is locked while the motion plays.
    bool _canThrowHammer = false;
    // All must hold for the motion to play; an empty list always holds.
    std::vector<Engine::Ref<Condition>> MotionConditions;
    // The motion has been started in this level.
    bool MotionPlayed = false;

    // Seconds between the conditions holding and the motion starting.
    static constexpr float kMotionDelay = 2.5f;

    // Evaluates the conditions in order and stops at the first that does not hold. An absent entry does
    // not hold (it is reported once): a motion never plays on conditions that are not there.
    bool AllConditionsMet();
    // Starts the motion when it has not played yet and its conditions hold.
    void TryPlay();

    Player* GetPlayer() const;

    void OnLevelInitialized() override;

    static void Reflect(Engine::TypeBuilder<PlayerMotion>& t);

private:
    Engine::Sequence Motion();

    Engine::Ref<Player> _player;
    Engine::Ref<Engine::Animator> _playerAnimator;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
