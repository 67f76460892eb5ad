#include "framework/Entity/Controllers/LootDropper.h"

#include "framework/Entity/Hits/EntityHittable.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::EntityNamespace {

void LootDropper::Reflect(Engine::TypeBuilder<LootDropper>& t) {
    t.Field("LootToDrop", &LootDropper::LootToDrop);
    t.Field("LootDropRadiusMinimum", &LootDropper::LootDropRadiusMinimum);
    t.Field("LootDropRadiusMaximum", &LootDropper::LootDropRadiusMaximum);
}

void LootDropper::Awake() {
    m_hittable = GetComponent<EntityHittable>();
    if (m_hittable) m_hittable->OnDeath.Add(this, &LootDropper::DropLoot);
}

void LootDropper::OnDestroy() {
    if (m_hittable) m_hittable->OnDeath.Remove(this, &LootDropper::DropLoot);
}

void LootDropper::DropLoot() {
    const Engine::Vector3 at = transform()->Position();
    for (const Engine::TemplateRef<Engine::GameObject>& loot : LootToDrop) {
        Engine::GameObject* drop = Engine::Instantiate(loot, Engine::InstantiateOptions().At(at));
        if (!drop) continue;
        Engine::Transform* t = drop->transform();
        t->Rotate(Engine::Vec::Up, Engine::Random::Range(0.0f, 360.0f), Engine::Space::Self);
        t->Translate(Engine::Vec::Forward *
                         Engine::Random::Range(LootDropRadiusMinimum, LootDropRadiusMaximum),
                     Engine::Space::Self);
    }
}

} // namespace Tallowmere::EntityNamespace
