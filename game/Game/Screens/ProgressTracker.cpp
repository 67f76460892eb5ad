#include "game/Game/Screens/ProgressTracker.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void ProgressTracker::Reflect(Engine::TypeBuilder<ProgressTracker>& t) {
    t.Field("img1", &ProgressTracker::img1);
    t.Field("sprite", &ProgressTracker::sprite);
    t.Method("ChangeColor", &ProgressTracker::ChangeColor);
}

using namespace Engine;

void ProgressTracker::Update() {
    if (colorChanged) return;
    if (!_condition) {
        // A mark whose condition went away can never be met: say so once and leave it as it is.
        m_missing.Report(*this, "condition to watch", "the mark stays as it is");
        return;
    }
    if (_condition->Evaluate()) ChangeColor();
}

void ProgressTracker::ChangeColor() {
    if (img1) img1->sprite = sprite;
    colorChanged = true;
}

} // namespace Tallowmere::Game
