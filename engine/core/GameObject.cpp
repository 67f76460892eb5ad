#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace Tallowmere::Engine {

// The transform is attached here, before anything else can be, which makes it component 0. No
// handler runs yet: the object starts inactive in the hierarchy, and Create activates it once it
// has its place.
GameObject::GameObject(World* world, std::string name) : m_world(world) {
    m_name = std::move(name);
    auto transform = MakeComponent<Transform>();
    m_transform = transform.get();
    AttachComponent(transform.release());
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    World* world = World::Current();
    if (!world) throw std::logic_error("GameObject::Create needs a world");
    auto* object = new GameObject(world, std::move(name));
    object->m_activeSelf = active;
    // A missing or dead parent makes the object a root instead of failing.
    if (parent && parent->gameObject() && !parent->gameObject()->m_dead) {
        object->m_transform->m_parent = parent;
        parent->m_children.push_back(object->m_transform);
        object->m_transform->MarkDirty();
    } else {
        world->AddRoot(object);
    }
    // Must follow the linking above, since activity is derived from the parent. Under an inactive
    // parent nothing changes and Awake waits.
    object->RefreshActivity();
    return object;
}

void GameObject::AttachComponent(Component* component) {
    component->m_gameObject = this;
    component->m_transform = m_transform;
    component->m_creationOrder = m_world->NextCreationOrder();
    m_components.emplace_back(component);
    m_world->RegisterComponent(component);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be between 0 and 31: " + std::to_string(layer), this);
        return;
    }
    m_layer = layer;
}

void GameObject::SetActive(bool active) {
    if (m_dead || m_activeSelf == active) return;
    m_activeSelf = active;
    // Below an inactive parent only the own flag changes; the walk finds the same activity and no
    // handler runs.
    RefreshActivity();
}

// Returns null for a null component or a dead object; in the latter case the rejected component is
// freed with its unique_ptr. On an inactive object Awake is left to ActivateComponents.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (m_dead) {
        Log::Error("Cannot add a component to the destroyed object '" + m_name + "'");
        return nullptr;
    }
    Component* raw = component.release();
    AttachComponent(raw);
    if (m_activeInHierarchy) {
        // Set before the call, so that an Awake which toggles the object's activity does not get a
        // second Awake.
        raw->m_awoken = true;
        raw->SafeCall("Awake", [raw] { raw->Awake(); });
        // Awake may have deactivated the object, disabled or destroyed the component, or already
        // caused it to be enabled by a nested activation, so each condition is tested afresh.
        if (m_activeInHierarchy && raw->m_enabled && !raw->m_active && !raw->m_dead)
            m_world->EnableComponent(raw);
    }
    return raw;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_components.size())) return nullptr;
    return m_components[static_cast<size_t>(index)].get();
}

int GameObject::IndexOfComponent(const Component* component) const {
    for (size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i].get() == component) return static_cast<int>(i);
    return -1;
}

void GameObject::RefreshActivity() {
    // First every object of the subtree takes its new activity, so that handlers of a parent already see
    // its children as active (or inactive); then the handlers run, parent first, children in order.
    std::vector<GameObject*> changed;
    CollectActivityChanges(changed);
    for (GameObject* object : changed) {
        if (object->m_dead) continue;
        // A handler earlier in the walk may have changed this object again; it then ran its own walk.
        if (object->m_activeInHierarchy) {
            object->ActivateComponents();
        } else {
            object->DeactivateComponents();
        }
    }
}

void GameObject::CollectActivityChanges(std::vector<GameObject*>& changed) {
    Transform* parent = m_transform->m_parent;
    bool parentActive = !parent || parent->gameObject()->m_activeInHierarchy;
    bool shouldBeActive = m_activeSelf && parentActive && !m_dead;
    // Descendants depend on this object only through this flag, so an unchanged flag ends the walk
    // for the whole subtree.
    if (shouldBeActive == m_activeInHierarchy) return;
    m_activeInHierarchy = shouldBeActive;
    changed.push_back(this);
    for (Transform* child : m_transform->m_children)
        child->gameObject()->CollectActivityChanges(changed);
}

void GameObject::ActivateComponents() {
    // Walks by index and rereads the size because a handler may add components, which can
    // reallocate the list. Components already handled by AddComponent or a nested walk are passed
    // over by the flag tests.
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (!m_activeInHierarchy) return;
        Component* c = m_components[i].get();
        if (c->m_dead) continue;
        if (!c->m_awoken) {
            c->m_awoken = true;
            c->SafeCall("Awake", [c] { c->Awake(); });
            if (!m_activeInHierarchy) return;
        }
        if (c->m_enabled && !c->m_active && !c->m_dead) m_world->EnableComponent(c);
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (c->m_active) m_world->DisableComponent(c);
        // Outside the test above: a disabled component may still have sequences running, and these
        // stop with the object too.
        c->StopAllSequences();
    }
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = m_transform->Root()->gameObject();
    if (root != this)
        Log::Warning("DontDestroyOnLoad applies to root objects; its root '" + root->m_name + "' is kept");
    // Called on a child, this marks the whole tree's root, so everything under that root is kept
    // as well.
    root->m_survivesSceneChanges = true;
}

namespace {

// Depth-first, object before children. An inactive or destroy-requested object hides its whole
// subtree from the search.
GameObject* FindInTree(GameObject* object, std::string_view tag, bool byTag) {
    if (!object->IsActiveInHierarchy() || object->IsDestroyRequested()) return nullptr;
    if (byTag ? object->CompareTag(tag) : object->Name() == tag) return object;
    for (Transform* child : object->transform()->Children()) {
        if (GameObject* found = FindInTree(child->gameObject(), tag, byTag)) return found;
    }
    return nullptr;
}

void CollectTagged(GameObject* object, std::string_view tag, std::vector<GameObject*>& out) {
    if (!object->IsActiveInHierarchy() || object->IsDestroyRequested()) return;
    // Unlike FindInTree, a match does not end the descent, so tagged objects below a tagged one
    // are collected too.
    if (object->CompareTag(tag)) out.push_back(object);
    for (Transform* child : object->transform()->Children())
        CollectTagged(child->gameObject(), tag, out);
}

} // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    if (!world) return nullptr;
    for (GameObject* root : world->Roots()) {
        if (GameObject* found = FindInTree(root, tag, true)) return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World* world = World::Current();
    if (!world) return out;
    for (GameObject* root : world->Roots())
        CollectTagged(root, tag, out);
    return out;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World* world = World::Current();
    if (!world) return nullptr;
    size_t slash = nameOrPath.find('/');
    // For "Level/Player" the slash is at 5: roots named "Level" are tried, each searched for
    // "Player". Without a slash the name may match at any depth.
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (GameObject* root : world->Roots()) {
            if (root->Name() != rootName || !root->IsActiveInHierarchy()) continue;
            if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1))) {
                // An inactive match does not end the search; another root of the same name may
                // hold an active one.
                if (t->gameObject()->IsActiveInHierarchy()) return t->gameObject();
            }
        }
        return nullptr;
    }
    for (GameObject* root : world->Roots()) {
        if (GameObject* found = FindInTree(root, nameOrPath, false)) return found;
    }
    return nullptr;
}

void GameObject::RequestDestroy(float delay) {
    m_world->RequestDestroy(this, delay);
}

void GameObject::DestroyNow() {
    m_world->DestroyGameObjectNow(this);
}

} // namespace Tallowmere::Engine
