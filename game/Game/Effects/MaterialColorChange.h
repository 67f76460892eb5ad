#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Fades one renderer's colour (an enemy's body) from its material's colour to endColor over changeTime
// seconds of game time, through the renderer's own property block ("_BaseColor" and "_Color"): the
// shared material is never changed. A change asked for while one runs is ignored; every new change
// starts from the material's colour again. Without a renderer it reports that once and changes nothing.
class MaterialColorChange final : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> enemyMeshRenderer;
    float changeTime = 0.0f;
    Engine::Color endColor = Engine::Color::White();
    Engine::MaterialPropertyBlock _propertyBlock;
    // The material's colour when the running change began.
    Engine::Color startColor = Engine::Color::White();
    Engine::SequenceHandle changeRoutine;

    void Start() override;
    // Starts the fade unless one is running.
    void ChangeColor();

    static void Reflect(Engine::TypeBuilder<MaterialColorChange>& t);

private:
    Engine::Sequence ChangeRoutine();
    void SetColor(const Engine::Color& color);

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
