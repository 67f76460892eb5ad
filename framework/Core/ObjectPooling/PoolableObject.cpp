#include "framework/Core/ObjectPooling/PoolableObject.h"

#include "framework/Core/ObjectPooling/LifetimePool.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Core {

void PoolableObject::Reflect(Engine::TypeBuilder<PoolableObject>& t) {
    t.Method("DestroyWithPooling", &PoolableObject::DestroyWithPooling);
}

void PoolableObject::DestroyWithPooling() {
    if (m_retired) return;
    gameObject()->SetActive(false);
    if (std::shared_ptr<LifetimePool> pool = _pool.lock()) {
        m_retired = true;
        pool->CleanUpObject(this);
    } else {
        Engine::Object::Destroy(gameObject());
    }
}

} // namespace Tallowmere::Core
