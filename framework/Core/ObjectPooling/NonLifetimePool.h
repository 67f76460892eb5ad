#pragma once

#include "framework/Core/ObjectPooling/IObjectPool.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Object.h"

#include <deque>
#include <memory>

namespace Tallowmere::Core {

// A fixed ring of at most `_size` copies of a template: a request makes a new copy while fewer exist,
// and otherwise takes the one handed out longest ago, even if it is still in use (bullet holes, sparks,
// shell casings: the oldest simply vanishes). Nothing is retired. Copies destroyed meanwhile leave the
// ring and are replaced by new ones.
//
//     auto sparks = NonLifetimePool::CreatePool(_sparkTemplate, 30);
//     sparks->Instantiate(hitPoint, level);
class NonLifetimePool final : public IObjectPool {
    struct Private {};

public:
    // Throws std::invalid_argument for an absent template or a size below 1 (a ring with nothing to
    // recycle).
    static std::shared_ptr<NonLifetimePool> CreatePool(Engine::GameObject* templateObject, int size = 20);
    static std::shared_ptr<NonLifetimePool> CreatePool(const Engine::TemplateSource& templateSource,
                                                       int size = 20);

    NonLifetimePool(Private, Engine::GameObject* templateObject, int size);

    Engine::GameObject* Instantiate(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                    const Engine::Vector3& scale, Engine::Transform* parent) override;
    Engine::GameObject* Instantiate(Engine::Transform* parent) override;
    Engine::GameObject* Instantiate(const Engine::Vector3& position, Engine::Transform* parent) override;
    Engine::GameObject* Instantiate(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                    Engine::Transform* parent) override;
    Engine::GameObject* Instantiate(const Engine::Vector3& position, const Engine::Vector3& scale,
                                    Engine::Transform* parent) override;

    int Size() const { return _size; }
    // Copies in the ring (live ones, as of the last request).
    int Count() const { return static_cast<int>(_pool.size()); }

private:
    Engine::GameObject* Take();

    Engine::Ref<Engine::GameObject> _template;
    int _size = 20;
    // The copies handed out so far, the one handed out longest ago first.
    std::deque<Engine::Ref<Engine::GameObject>> _pool;
};

} // namespace Tallowmere::Core
