#pragma once
// A health bar that floats over an entity in the world (the arena's enemies): the fill sprite is scaled
// along x to health / HealthMax, from its left end, on every health change. The screen's bars are the
// framework's EntityHealthDisplay; this one lives on the entity's own object tree.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {
class Entity;
}

namespace Tallowmere::Samples {

class WorldHealthBar : public Engine::Component {
public:
    Engine::Ref<EntityNamespace::Entity> entity;
    Engine::Ref<Engine::Transform> fill;
    // The fill's length at full health, world units.
    float width = 1.0f;

    void Start() override;

    static void Reflect(Engine::TypeBuilder<WorldHealthBar>& t);

private:
    void Show(float health);
};

} // namespace Tallowmere::Samples
