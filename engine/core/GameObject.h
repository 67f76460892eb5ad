#pragma once
// A scene object: a name, a tag ("Untagged" by default), a layer (0 to 31), an active flag of its own,
// a transform (always its first component), an ordered list of components and, through the transform,
// an ordered list of children. It is active in the hierarchy when it and all its ancestors are active.
// The world owns every scene object; create them with GameObject::Create and end them with Destroy.

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class World;

class GameObject final : public Object {
public:
    // Creates a scene object in the current world, active unless `active` is false. Its transform sits
    // at the parent's origin (or the world origin).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr,
                              bool active = true);
    ~GameObject() override;

    World* GetWorld() const { return m_world; }
    Transform* transform() const noexcept { return m_transform; }

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    // Activating visits the objects parent first, then children in order, and on each object its
    // components in order: Awake (first time only), then OnEnable. Deactivating runs OnDisable and stops
    // the components' sequences.
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Attaches a component made elsewhere (a content factory); its handlers run at once when the object
    // is active in the hierarchy.
    Component* AddComponent(std::unique_ptr<Component> component);

    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    Component* GetComponentAt(int index) const;
    int IndexOfComponent(const Component* component) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The first component of the type (derived types and interfaces count). A component whose
    // destruction was requested still counts until it is gone.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The object first, then depth-first in child order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The object first, then up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = true) const;

    bool IsDestroyRequested() const { return m_destroyRequested; }
    // Visits this object and every descendant, parent before children, in child order.
    template <class F>
    void ForEachSelfAndDescendant(F&& visit);
    // The object (a root) is kept when the scene is replaced.
    void DontDestroyOnLoad();
    bool SurvivesSceneChanges() const { return m_survivesSceneChanges; }

    // The first active object with the tag, in hierarchy order; null when there is none.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    // The first active object with the name, or a path of names ("Level/Player").
    static GameObject* Find(std::string_view nameOrPath);

protected:
    void RequestDestroy(float delay) override;
    void DestroyNow() override;

private:
    friend class World;
    friend class Transform;
    friend class Component;

    GameObject(World* world, std::string name);

    void AttachComponent(Component* component);
    // Brings every object below (and including) this one to the activity its ancestors imply.
    void RefreshActivity();
    void CollectActivityChanges(std::vector<GameObject*>& changed);
    void ActivateComponents();
    void DeactivateComponents();

    World* m_world = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyRequested = false;
    bool m_dead = false;
    bool m_survivesSceneChanges = false;
};

// ---------------------------------------------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponent(std::move(component));
    return raw;
}

template <class F>
void GameObject::ForEachSelfAndDescendant(F&& visit) {
    visit(this);
    // Children may be added by the visitor; walk by index.
    for (size_t i = 0; i < m_transform->Children().size(); ++i) {
        m_transform->Children()[i]->gameObject()->ForEachSelfAndDescendant(visit);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (c->m_dead) continue;
        if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components) {
        if (c->m_dead) continue;
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents<T>(out);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_transform->Children()) {
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    GetComponents<T>(out);
    for (Transform* child : m_transform->Children())
        child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = m_transform; t; t = t->Parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->m_activeInHierarchy) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

// Component's look-ups go through its object.
template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject ? m_gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

} // namespace Tallowmere::Engine
