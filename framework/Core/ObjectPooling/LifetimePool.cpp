#include "framework/Core/ObjectPooling/LifetimePool.h"

#include "framework/Core/ObjectPooling/PoolPlacement.h"
#include "framework/Core/ObjectPooling/PoolableObject.h"

#include "engine/content/Instantiate.h"

#include <stdexcept>

namespace Tallowmere::Core {

std::shared_ptr<LifetimePool> LifetimePool::CreatePool(PoolableObject* poolableTemplate) {
    if (!poolableTemplate || !poolableTemplate->IsAlive())
        throw std::invalid_argument("LifetimePool::CreatePool needs a template with a PoolableObject");
    return std::make_shared<LifetimePool>(Private{}, poolableTemplate);
}

std::shared_ptr<LifetimePool>
LifetimePool::CreatePool(const Engine::TemplateRef<PoolableObject>& poolableTemplate) {
    Engine::GameObject* original = poolableTemplate.Resolve();
    return CreatePool(original->GetComponent<PoolableObject>());
}

LifetimePool::LifetimePool(Private, PoolableObject* poolableTemplate) : _template(poolableTemplate) {}

void LifetimePool::CleanUpObject(PoolableObject* poolableObject) {
    _destroyedObjects.emplace_back(poolableObject);
}

PoolableObject* LifetimePool::Take() {
    while (!_destroyedObjects.empty()) {
        PoolableObject* candidate = _destroyedObjects.front().Get();
        _destroyedObjects.pop_front();
        // Destroyed behind the pool's back (or on its way out this frame), or already handed out again.
        if (!candidate || candidate->IsDestroyRequested() || candidate->gameObject()->IsDestroyRequested() ||
            !candidate->m_retired)
            continue;
        candidate->m_retired = false;
        candidate->_pool = weak_from_this();
        return candidate;
    }
    if (!_template) throw std::invalid_argument("The lifetime pool's template is gone");
    PoolableObject* copy = Engine::Instantiate(_template.Get());
    copy->_pool = weak_from_this();
    return copy;
}

Engine::GameObject* LifetimePool::Instantiate(const Engine::Vector3& position,
                                              const Engine::Quaternion& rotation,
                                              const Engine::Vector3& scale, Engine::Transform* parent) {
    return PoolPlacement::Place(Take()->gameObject(), position, rotation, scale, parent);
}

Engine::GameObject* LifetimePool::Instantiate(Engine::Transform* parent) {
    PoolPlacement::Pose pose = PoolPlacement::TemplatePose(_template ? _template->gameObject() : nullptr);
    return Instantiate(pose.position, pose.rotation, pose.scale, parent);
}

Engine::GameObject* LifetimePool::Instantiate(const Engine::Vector3& position, Engine::Transform* parent) {
    PoolPlacement::Pose pose = PoolPlacement::TemplatePose(_template ? _template->gameObject() : nullptr);
    return Instantiate(position, pose.rotation, pose.scale, parent);
}

Engine::GameObject* LifetimePool::Instantiate(const Engine::Vector3& position,
                                              const Engine::Quaternion& rotation, Engine::Transform* parent) {
    PoolPlacement::Pose pose = PoolPlacement::TemplatePose(_template ? _template->gameObject() : nullptr);
    return Instantiate(position, rotation, pose.scale, parent);
}

Engine::GameObject* LifetimePool::Instantiate(const Engine::Vector3& position, const Engine::Vector3& scale,
                                              Engine::Transform* parent) {
    PoolPlacement::Pose pose = PoolPlacement::TemplatePose(_template ? _template->gameObject() : nullptr);
    return Instantiate(position, pose.rotation, scale, parent);
}

} // namespace Tallowmere::Core
