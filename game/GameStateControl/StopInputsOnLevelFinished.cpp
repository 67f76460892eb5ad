/*
 * Turns the input manager's CanGetInput flag off and on again, doing nothing in either direction
 * while no manager instance exists.
 */
#include "game/GameStateControl/StopInputsOnLevelFinished.h"

#include "framework/Core/InputManager.h"

namespace Tallowmere::GameStateControl {

void StopInputsOnLevelFinished::LoseGame() {
    if (Core::InputManager::I) Core::InputManager::I->CanGetInput = false;
}

void StopInputsOnLevelFinished::ResetResult() {
    if (Core::InputManager::I) Core::InputManager::I->CanGetInput = true;
}

} // namespace Tallowmere::GameStateControl
