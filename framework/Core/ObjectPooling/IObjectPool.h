#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class GameObject;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Core {

// A source of copies of one template object that reuses them instead of creating and destroying scene
// objects each time (LifetimePool, NonLifetimePool). Each call hands out one object, reactivated (its
// when-disabled and when-enabled handlers run), attached under `parent` (the scene root for null) and
// placed in world space; what a shorter form leaves out comes from the template: its world position, its
// world rotation, its local scale. Pools hold references only: the scene owns the objects.
//
//     GameObject* shot = pool->Instantiate(muzzle->Position(), muzzle->Rotation(), level);
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual Engine::GameObject* Instantiate(const Engine::Vector3& position,
                                            const Engine::Quaternion& rotation, const Engine::Vector3& scale,
                                            Engine::Transform* parent) = 0;
    virtual Engine::GameObject* Instantiate(Engine::Transform* parent) = 0;
    virtual Engine::GameObject* Instantiate(const Engine::Vector3& position, Engine::Transform* parent) = 0;
    virtual Engine::GameObject* Instantiate(const Engine::Vector3& position,
                                            const Engine::Quaternion& rotation,
                                            Engine::Transform* parent) = 0;
    virtual Engine::GameObject* Instantiate(const Engine::Vector3& position, const Engine::Vector3& scale,
                                            Engine::Transform* parent) = 0;
};

} // namespace Tallowmere::Core
