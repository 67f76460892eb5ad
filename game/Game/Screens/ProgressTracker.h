#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Flow/Condition.h"

#include "engine/animation/AssetPtr.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIImage.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// One progress mark of the HUD: it watches one condition of the level and, from the first frame the
// condition holds, shows its completed sprite for the rest of the level. Made by the game's ProgressBar.
class ProgressTracker final : public Engine::Component {
public:
    Engine::Ref<Engine::UIImage> img1;
    // Shown once the condition is met.
    Engine::AssetPtr<Engine::Sprite> sprite;
    bool colorChanged = false;
    Engine::Ref<Condition> _condition;

    void Initialize(Condition* condition) { _condition = condition; }
    void Update() override;
    // The image shows the completed sprite.
    void ChangeColor();

    static void Reflect(Engine::TypeBuilder<ProgressTracker>& t);

private:
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
