#pragma once
// Deep-copies an object tree: objects with their name, tag, layer, active flags and local pose, and every
// component with its registered fields. References into the copied tree are redirected to the copies,
// references outside it are kept, data assets are shared, identity values are drawn afresh. The copy's
// root is left inactive and nothing of the copy has run yet; the caller activates it. Unregistered
// members of a component keep what its constructor gave them.

#include "engine/content/CopyContext.h"

#include <utility>
#include <vector>

namespace Tallowmere::Engine {

class Component;
class GameObject;
class Transform;
class TypeInfo;
class TypeRegistry;

class ObjectCopier {
public:
    explicit ObjectCopier(const TypeRegistry& types) : m_types(types), m_context(types) {}

    // Throws std::invalid_argument when a component of the tree has no registered (creatable) type;
    // nothing is created then.
    GameObject* Copy(GameObject* original, Transform* parent);

    // The copy of an object of the copied tree (object, transform or component), else the object itself.
    Object* Redirect(Object* original) const { return m_context.Redirect(original); }
    // Objects and components created by the last copy.
    size_t Created() const { return m_context.Entries().size(); }

private:
    struct Pending {
        const TypeInfo* type;
        Component* from;
        Component* to;
    };

    const TypeRegistry& m_types;
    CopyContext m_context;
    std::vector<Pending> m_components;
    std::vector<const TypeInfo*> m_typesOfOriginal;
    std::vector<std::pair<GameObject*, int>> m_order;
    std::vector<std::pair<GameObject*, int>> m_stack;
    std::vector<GameObject*> m_copies;
};

} // namespace Tallowmere::Engine
