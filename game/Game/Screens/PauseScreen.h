#pragma once

#include "game/Game/Screens/UIPauser.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The pause screen's keys and the app's focus: Escape (a phone's back button arrives as Escape) opens the
// pause screen, or closes it when it is open; an app sent to the background during a run comes back to
// the pause screen rather than to a running level. Opening pauses through `_pauser` and shows `_panel`; closing
// does the reverse (the resume button does the same by its authored calls). In the main scene, beside the
// pauser.
class PauseScreen final : public Engine::Component {
public:
    Engine::Ref<UIPauser> _pauser;
    Engine::Ref<Engine::GameObject> _panel;

    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Open();
    void Close();
    bool IsOpen() const { return _panel && _panel->IsActiveSelf(); }

    static void Reflect(Engine::TypeBuilder<PauseScreen>& t);
};

} // namespace Tallowmere::Game
