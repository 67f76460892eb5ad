#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

class LifetimePool;

// Sits on the template of a lifetime pool and on every copy it makes: the copy's way back to its pool.
// Retiring deactivates the object and hands it back to the pool, which gives it out again later; an
// object without a (living) pool is destroyed instead. Retiring an object that is already back does
// nothing, so it can never be handed out twice.
//
//     void Projectile::OnHit() { GetComponent<PoolableObject>()->DestroyWithPooling(); }
class PoolableObject : public Engine::Component {
public:
    // The pool it returns to; set by the pool when it hands the object out.
    std::weak_ptr<LifetimePool> _pool;

    void InitializeWithPool(const std::shared_ptr<LifetimePool>& pool) { _pool = pool; }
    // Retires the object (see the class comment).
    void DestroyWithPooling();
    // Retired and waiting in its pool.
    bool IsRetired() const { return m_retired; }

    static void Reflect(Engine::TypeBuilder<PoolableObject>& t);

private:
    friend class LifetimePool;
    bool m_retired = false;
};

} // namespace Tallowmere::Core
