#include "game/Game/Screens/PauseScreen.h"

#include "game/Game/Flow/LevelScope.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Input.h"

namespace Tallowmere::Game {

void PauseScreen::Reflect(Engine::TypeBuilder<PauseScreen>& t) {
    t.Field("_pauser", &PauseScreen::_pauser);
    t.Field("_panel", &PauseScreen::_panel);
    t.Method("Open", &PauseScreen::Open);
    t.Method("Close", &PauseScreen::Close);
}

void PauseScreen::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key::Escape)) return;
    if (IsOpen())
        Close();
    else
        Open();
}

void PauseScreen::OnApplicationPause(bool paused) {
    // Only a running level is held; the start and end screens wait for a tap anyway. Coming back finds the
    // pause screen open and waits for the player.
    if (paused && LevelScope::IsInRun()) Open();
}

void PauseScreen::Open() {
    if (_pauser) _pauser->Pause();
    if (_panel) _panel->SetActive(true);
}

void PauseScreen::Close() {
    if (_pauser) _pauser->Unpause();
    if (_panel) _panel->SetActive(false);
}

} // namespace Tallowmere::Game
