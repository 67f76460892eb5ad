#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class CanvasGroup;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// A tutorial canvas shown on one level only: its canvas group is opaque from the initialization of the
// level numbered _playOnLevel (1-based) until that level is finished, and invisible otherwise. On the UI of
// the main scene.
class TutorialUIElement : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // The 1-based number of the level it is shown on.
    int _playOnLevel = 1;

    void Awake() override;
    void OnLevelInitialized() override;
    void OnLevelFinished(bool success) override;

    static void Reflect(Engine::TypeBuilder<TutorialUIElement>& t);

private:
    void SetAlpha(float alpha);

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
