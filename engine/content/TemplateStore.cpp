#include "engine/content/TemplateStore.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"

namespace Tallowmere::Engine {

TemplateStore::TemplateStore(World& world) : m_world(world) {}

TemplateStore::~TemplateStore() = default;

TemplateStore& TemplateStore::For(World& world, const ContentLibrary& library) {
    TemplateStore* store = world.GetOrAddModule<TemplateStore>();
    if (store->m_libraryId != library.Id()) {
        // Switching libraries destroys all originals, so pointers obtained from Find before the
        // switch must not be used after it.
        store->Clear();
        store->m_libraryId = library.Id();
    }
    return *store;
}

const TemplatePrototype* TemplateStore::Find(const std::string& path) const {
    auto it = m_prototypes.find(path);
    if (it == m_prototypes.end() || !it->second->root) return nullptr;
    return it->second.get();
}

TemplatePrototype& TemplateStore::Add(std::string path, GameObject* root, IdTable ids, size_t cost,
                                      bool complete) {
    auto prototype = std::make_unique<TemplatePrototype>();
    prototype->path = path;
    prototype->root = root;
    prototype->ids = std::move(ids);
    prototype->cost = cost;
    prototype->complete = complete;
    auto& slot = m_prototypes[path];
    // Adding the same root again must not destroy it just before it is stored.
    if (slot && slot->root && slot->root.Get() != root) Object::DestroyImmediate(slot->root.Get());
    slot = std::move(prototype);
    return *slot;
}

void TemplateStore::Remove(const std::string& path) {
    auto it = m_prototypes.find(path);
    if (it == m_prototypes.end()) return;
    if (GameObject* root = it->second->root.Get()) Object::DestroyImmediate(root);
    m_prototypes.erase(it);
}

void TemplateStore::Clear() {
    for (auto& [path, prototype] : m_prototypes)
        if (GameObject* root = prototype->root.Get()) Object::DestroyImmediate(root);
    m_prototypes.clear();
    m_failures.clear();
}

void TemplateStore::AddFailure(const std::string& path, Failure failure) {
    m_failures[path] = std::move(failure);
}

const TemplateStore::Failure* TemplateStore::FindFailure(const std::string& path) const {
    auto it = m_failures.find(path);
    return it == m_failures.end() ? nullptr : &it->second;
}

Transform* TemplateStore::Holder() {
    if (GameObject* holder = m_holder.Get()) return holder->transform();
    // Create is given no world, so the holder would land in whichever world is current.
    if (World::Current() != &m_world) throw std::logic_error("Templates load into the current world only");
    GameObject* holder = GameObject::Create(kHolderName, nullptr, false);
    holder->DontDestroyOnLoad();
    m_holder = holder;
    return holder->transform();
}

bool TemplateStore::IsOriginal(const GameObject* object) const {
    GameObject* holder = m_holder.Get();
    if (!object || !holder) return false;
    const Transform* t = object->transform();
    // The holder itself does not count, but everything below it does, including scene objects
    // still being loaded.
    return t != holder->transform() && t->IsChildOf(holder->transform());
}

void TemplateStore::Shutdown(World&) {
    m_prototypes.clear();
    m_failures.clear();
    m_holder = nullptr;
}

} // namespace Tallowmere::Engine
