#include "game/GameStateControl/ReplayButtonCreator.h"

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
        m_missing.Report(*this, "_replayButton", "no replay button is shown");
        return;
    }
    _replayButton->SetActive(shown);
}

} // namespace Tallowmere::GameStateControl
