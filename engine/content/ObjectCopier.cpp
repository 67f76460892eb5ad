/*
 * Copies an object tree in phases: list and check the originals, create the copies while mapping
 * each original to its copy, copy the fields through that map, then run the copied hooks. The work
 * lists are members reused between calls, so the same copier must not be entered again while a
 * copy runs, for instance from a hook.
 */
#include "engine/content/ObjectCopier.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

namespace Tallowmere::Engine {

GameObject* ObjectCopier::Copy(GameObject* original, Transform* parent) {
    if (!original || !original->IsAlive()) throw std::invalid_argument("There is no object to copy");

    // The objects parent first, children in order, each with the index of its parent; and every
    // component type, so that a tree that cannot be copied leaves nothing behind.
    m_typesOfOriginal.clear();
    m_order.clear();
    m_stack.clear();
    m_stack.emplace_back(original, -1);
    while (!m_stack.empty()) {
        auto [object, parentIndex] = m_stack.back();
        m_stack.pop_back();
        int index = static_cast<int>(m_order.size());
        m_order.emplace_back(object, parentIndex);
        const auto& components = object->Components();
        for (size_t i = 1; i < components.size(); ++i) {
            const Component* c = components[i].get();
            const TypeInfo* type = m_types.TypeOf(*c);
            if (!type || !type->CanCreate())
                throw std::invalid_argument("Cannot copy '" + original->Name() + "': the component " +
                                            ShortTypeName(typeid(*c)) + " on '" + object->Name() +
                                            "' has no registered type that content can create");
            m_typesOfOriginal.push_back(type);
        }
        const auto& children = object->transform()->Children();
        // Pushed last to first so the first child is popped next: with children A and B, A and its
        // whole subtree are listed before B.
        for (size_t i = children.size(); i-- > 0;)
            m_stack.emplace_back(children[i]->gameObject(), index);
    }

    m_context.Clear();
    // Two entries per object, itself and its transform, plus one per listed component: 3 objects
    // with 4 components reserve 10.
    m_context.Reserve(m_order.size() * 2 + m_typesOfOriginal.size());
    m_components.clear();
    m_components.reserve(m_typesOfOriginal.size());
    m_copies.clear();
    m_copies.reserve(m_order.size());

    size_t typeIndex = 0;
    for (const auto& [from, parentIndex] : m_order) {
        Transform* copyParent =
            parentIndex < 0 ? parent : m_copies[static_cast<size_t>(parentIndex)]->transform();
        // The root starts inactive whatever the original's state and is returned that way; the
        // objects below it take their original's own flag.
        GameObject* to =
            GameObject::Create(from->Name(), copyParent, parentIndex < 0 ? false : from->IsActiveSelf());
        m_copies.push_back(to);
        to->SetTag(from->Tag());
        if (from->Layer() != 0) to->SetLayer(from->Layer());
        Transform* source = from->transform();
        Transform* target = to->transform();
        target->SetLocalPositionAndRotation(source->LocalPosition(), source->LocalRotation());
        target->SetLocalScale(source->LocalScale());
        m_context.Map(from, to);
        m_context.Map(source, target);
        const auto& components = from->Components();
        for (size_t i = 1; i < components.size(); ++i) {
            Component* c = components[i].get();
            // Both walks visit objects and components in the same order, so one running index
            // finds the type without another lookup.
            const TypeInfo* type = m_typesOfOriginal[typeIndex++];
            std::unique_ptr<Component> made = type->CreateComponent();
            made->SetEnabled(c->IsEnabled());
            Component* added = to->AddComponent(std::move(made));
            m_context.Map(c, added);
            m_components.push_back({type, c, added});
        }
    }
    m_context.Seal();

    // Fields wait until every copy exists and is mapped, so a reference to an object later in the
    // tree can be redirected too.
    for (const Pending& p : m_components)
        p.type->CopyFields(p.type->FromObject(p.from), p.type->FromObject(p.to), m_context);
    // Hooks run in a separate pass so that each one sees the fields of all copied components
    // filled.
    for (const Pending& p : m_components)
        if (p.type->HasCopiedHooks()) p.type->RunCopied(p.type->FromObject(p.to));
    return m_copies.front();
}

} // namespace Tallowmere::Engine
