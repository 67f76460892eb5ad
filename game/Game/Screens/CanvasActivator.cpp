#include "game/Game/Screens/CanvasActivator.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Tallowmere::Game {

void CanvasActivator::Reflect(Engine::TypeBuilder<CanvasActivator>& t) {
    t.Field("startCanvas", &CanvasActivator::startCanvas);
    t.Method("CanvasActivation", &CanvasActivator::CanvasActivation);
}

void CanvasActivator::CanvasActivation(bool activationStatus) {
    if (!startCanvas) {
        m_missing.Report(*this, "startCanvas", "the start screen stays as it is");
        return;
    }
    startCanvas->SetAlpha(activationStatus ? 1.0f : 0.0f);
    startCanvas->blocksRaycasts = activationStatus;
    startCanvas->interactable = activationStatus;
}

} // namespace Tallowmere::Game
