#pragma once
// A burst on each damage an entity takes: a copy of _fxObject appears at this component's position
// (under the popup container), turned at random, along the hit's direction plus _rotationOffset, or not
// at all, and optionally stuck to this object so that it moves with it.

#include "framework/Entity/Hits/HitProperties.h"
#include "framework/Entity/Hits/HittableEventArgs.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class EntityHittable;

class GenerateParticleOnHit : public Engine::Component {
public:
    Engine::Ref<EntityHittable> _entityHittable;
    Engine::TemplateRef<Engine::GameObject> _fxObject;
    bool _randomlyRotateFx = false;
    bool _rotateFx = true;
    bool _fxSticksToThis = true;
    float _rotationOffset = 0.0f;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<GenerateParticleOnHit>& t);

private:
    void OnDamageTaken(HitProperties& hit, HittableEventArgs* args);
    Engine::Ref<EntityHittable> m_listened;
};

} // namespace Tallowmere::EntityNamespace
