#pragma once
// Drops loot where its entity dies: on each OnDeath of the hittable on the same object, every template
// of LootToDrop is created (no parent) at this object's position, turned about its own up axis by a
// random angle and pushed along its own forward axis by a random distance between the two radii. The
// hittable raises OnDeath once per life, so loot drops once per death.

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class EntityHittable;

class LootDropper : public Engine::Component {
public:
    std::vector<Engine::TemplateRef<Engine::GameObject>> LootToDrop;
    float LootDropRadiusMinimum = 2.5f;
    float LootDropRadiusMaximum = 4.0f;

    void Awake() override;
    void OnDestroy() override;

    // Drops the whole list once.
    void DropLoot();

    static void Reflect(Engine::TypeBuilder<LootDropper>& t);

private:
    Engine::Ref<EntityHittable> m_hittable;
};

} // namespace Tallowmere::EntityNamespace
