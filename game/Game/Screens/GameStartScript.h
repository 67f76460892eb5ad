#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Screens/CanvasActivator.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class EventSystem;
class GraphicRaycaster;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// The start screen's run start: when a level is initialized it shows the start screen (and, from the
// second level on, the upgrade panel); the first tap on the start screen itself then starts the run: input
// on, upgrade panel off, the aiming hint on, the start screen hidden, the state InRun and level started.
// The aiming hint is for a player who has not thrown yet: it goes at the first throw and is not shown
// again in this launch, and no start screen shows it.
// A tap starts nothing when it lands on a button, anywhere on the upgrade panel (also between its
// cards), or on a screen that covers the start screen: another canvas drawn over it, or a part of its
// canvas that stands on its own (a canvas group that ignores the groups above it, such as the pause
// overlay and the HUD). On the start screen's canvas, which needs a UI ray caster of its own.
class GameStartScript : public Core::LevelBehaviour {
public:
    Engine::Ref<CanvasActivator> canvasActivator;
    // A tap anywhere (not on a button) starts the run.
    bool pressAnywhereToStart = false;
    // The upgrade panel of the start screen.
    Engine::Ref<Engine::GameObject> _upgradeParent;
    // The aiming hint shown during the run until the player's first throw.
    Engine::Ref<Engine::GameObject> _holdToAimText;
    // The run of this level has been started by this script.
    bool gameStarted = false;

    // Starts the run once per level; a start button may be bound to it as well.
    void StartGame();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnLevelInitialized() override;

    static void Reflect(Engine::TypeBuilder<GameStartScript>& t);

private:
    // Where the tap of this frame went down: the first finger that went down, else the mouse.
    static Engine::Vector2 PointerPosition();
    // Whether a UI element under the tap keeps it from starting the run.
    bool TakesTheTap(const Engine::GameObject& element) const;

    void PlayerThrew();

    // The player has thrown since the launch: the hint is no longer needed.
    bool m_playerHasThrown = false;
    Engine::Ref<Engine::GraphicRaycaster> m_Raycaster;
    Engine::Ref<Engine::EventSystem> m_EventSystem;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
