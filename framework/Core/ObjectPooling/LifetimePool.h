#pragma once

#include "framework/Core/ObjectPooling/IObjectPool.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Object.h"

#include <deque>
#include <memory>

namespace Tallowmere::Core {

class PoolableObject;

// Hands out copies of a template that carries a PoolableObject and takes them back when their owner
// retires them (PoolableObject::DestroyWithPooling): a request reuses the object retired longest ago, or
// makes a new copy when none waits. Retired objects that were destroyed meanwhile (with their level, say)
// are skipped. Shared: each handed-out object holds the pool weakly, so an object retired after its pool
// is gone is destroyed instead.
//
//     auto pool = LifetimePool::CreatePool(_projectileTemplate);     // a TemplateRef<PoolableObject>
//     GameObject* shot = pool->Instantiate(muzzle->Position(), level);
//     ... shot->GetComponent<PoolableObject>()->DestroyWithPooling();
class LifetimePool final : public IObjectPool, public std::enable_shared_from_this<LifetimePool> {
    struct Private {};

public:
    // Throws std::invalid_argument for an absent template.
    static std::shared_ptr<LifetimePool> CreatePool(PoolableObject* poolableTemplate);
    // The template's root PoolableObject (a template file's original, or a scene object).
    static std::shared_ptr<LifetimePool>
    CreatePool(const Engine::TemplateRef<PoolableObject>& poolableTemplate);

    LifetimePool(Private, PoolableObject* poolableTemplate);

    Engine::GameObject* Instantiate(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                    const Engine::Vector3& scale, Engine::Transform* parent) override;
    Engine::GameObject* Instantiate(Engine::Transform* parent) override;
    Engine::GameObject* Instantiate(const Engine::Vector3& position, Engine::Transform* parent) override;
    Engine::GameObject* Instantiate(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                    Engine::Transform* parent) override;
    Engine::GameObject* Instantiate(const Engine::Vector3& position, const Engine::Vector3& scale,
                                    Engine::Transform* parent) override;

    PoolableObject* Template() const { return _template.Get(); }
    // Retired objects waiting to be handed out again (destroyed ones included until a request skips them).
    int RetiredCount() const { return static_cast<int>(_destroyedObjects.size()); }

private:
    friend class PoolableObject;

    // Appends a retired object.
    void CleanUpObject(PoolableObject* poolableObject);
    PoolableObject* Take();

    Engine::Ref<PoolableObject> _template;
    // Retired objects, the one retired longest ago first.
    std::deque<Engine::Ref<PoolableObject>> _destroyedObjects;
};

} // namespace Tallowmere::Core
