#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class CanvasGroup;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// Shows or hides the start screen through its canvas group: shown, it is opaque, takes pointer rays and
// is interactable; hidden, it is invisible and lets touches pass through to the game. On the start screen.
class CanvasActivator : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> startCanvas;

    void CanvasActivation(bool activationStatus);

    static void Reflect(Engine::TypeBuilder<CanvasActivator>& t);

private:
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
