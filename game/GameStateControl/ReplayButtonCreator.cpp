#include "game/GameStateControl/ReplayButtonCreator.h"

#include "game/Game/Common/MissingReference.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::GameStateControl {

void ReplayButtonCreator::Reflect(Engine::TypeBuilder<ReplayButtonCreator>& t) {
    t.Field("_replayButton", &ReplayButtonCreator::_replayButton);
}

void ReplayButtonCreator::LoseGame() {
    Show(true);
}

void ReplayButtonCreator::ResetResult() {
    Show(false);
}

void ReplayButtonCreator::Show(bool shown) {
    if (!_replayButton) {
        Game::MissingReference::Report(this, m_reported, "_replayButton", "no replay button is shown");
        return;
    }
    _replayButton->SetActive(shown);
}

} // namespace Tallowmere::GameStateControl
