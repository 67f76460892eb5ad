#include "framework/Core/ObjectPooling/NonLifetimePool.h"

#include "framework/Core/ObjectPooling/PoolPlacement.h"

#include "engine/content/Instantiate.h"

#include <stdexcept>
#include <string>

namespace Tallowmere::Core {

std::shared_ptr<NonLifetimePool> NonLifetimePool::CreatePool(Engine::GameObject* templateObject, int size) {
    if (!templateObject || !templateObject->IsAlive())
        throw std::invalid_argument("NonLifetimePool::CreatePool needs a template object");
    if (size < 1)
        throw std::invalid_argument("NonLifetimePool::CreatePool needs a size of at least 1, not " +
                                    std::to_string(size));
    return std::make_shared<NonLifetimePool>(Private{}, templateObject, size);
}

std::shared_ptr<NonLifetimePool> NonLifetimePool::CreatePool(const Engine::TemplateSource& templateSource,
                                                             int size) {
    return CreatePool(templateSource.Resolve(), size);
}

NonLifetimePool::NonLifetimePool(Private, Engine::GameObject* templateObject, int size)
    : _template(templateObject), _size(size) {}

Engine::GameObject* NonLifetimePool::Take() {
    std::erase_if(_pool, [](const Engine::Ref<Engine::GameObject>& object) {
        return !object || object->IsDestroyRequested();
    });
    Engine::GameObject* object = nullptr;
    if (static_cast<int>(_pool.size()) < _size) {
        if (!_template) throw std::invalid_argument("The non-lifetime pool's template is gone");
        object = Engine::Instantiate(_template.Get());
    } else {
        object = _pool.front().Get();
        _pool.pop_front();
    }
    _pool.emplace_back(object);
    return object;
}

Engine::GameObject* NonLifetimePool::Instantiate(const Engine::Vector3& position,
                                                 const Engine::Quaternion& rotation,
                                                 const Engine::Vector3& scale, Engine::Transform* parent) {
    return PoolPlacement::Place(Take(), position, rotation, scale, parent);
}

Engine::GameObject* NonLifetimePool::Instantiate(Engine::Transform* parent) {
    PoolPlacement::Pose pose = PoolPlacement::TemplatePose(_template.Get());
    return Instantiate(pose.position, pose.rotation, pose.scale, parent);
}

Engine::GameObject* NonLifetimePool::Instantiate(const Engine::Vector3& position, Engine::Transform* parent) {
    PoolPlacement::Pose pose = PoolPlacement::TemplatePose(_template.Get());
    return Instantiate(position, pose.rotation, pose.scale, parent);
}

Engine::GameObject* NonLifetimePool::Instantiate(const Engine::Vector3& position,
                                                 const Engine::Quaternion& rotation,
                                                 Engine::Transform* parent) {
    PoolPlacement::Pose pose = PoolPlacement::TemplatePose(_template.Get());
    return Instantiate(position, rotation, pose.scale, parent);
}

Engine::GameObject* NonLifetimePool::Instantiate(const Engine::Vector3& position,
                                                 const Engine::Vector3& scale, Engine::Transform* parent) {
    PoolPlacement::Pose pose = PoolPlacement::TemplatePose(_template.Get());
    return Instantiate(position, pose.rotation, scale, parent);
}

} // namespace Tallowmere::Core
