#pragma once
// Instantiate: a deep copy of a template's whole object tree (a template file, or any scene object, live
// or inactive). Only registered fields are copied; references into the copied tree point at the copies,
// references outside it are kept, data assets are shared, identity values are drawn afresh. The copy keeps
// the template's active flags, or its root is made inactive when asked. Parent and pose are applied first;
// then, when the copy is active in the hierarchy, its at-creation and when-enabled handlers run before
// Instantiate returns (parent first, children in order, components in order).
//
//   GameObject* coin = Instantiate(coinTemplate, InstantiateOptions().Parent(level).At(p));
//   Enemy* enemy = Instantiate(enemyTemplate, spawnPoint->Position(), Quat::Identity, level);
//   GameObject* row = Instantiate(rowObject, listParent);          // a copy of a scene object
//
// Without a parent the copy is a root with the template's world pose; with a parent it takes the
// template's local pose below that parent; a position or rotation given is in world space. The copy keeps
// its template's name. Throws std::invalid_argument for an absent template or a component type that is not
// registered, ContentError when a template file cannot be loaded.

#include "engine/content/TemplateRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"

#include <optional>
#include <string_view>
#include <type_traits>

namespace Tallowmere::Engine {

struct InstantiateOptions {
    Transform* parent = nullptr;
    std::optional<Vector3> position;    // world space
    std::optional<Quaternion> rotation; // world space
    // The copy's root is inactive (nothing of it runs until it is activated).
    bool inactive = false;

    InstantiateOptions& Parent(Transform* p) {
        parent = p;
        return *this;
    }
    InstantiateOptions& At(const Vector3& p) {
        position = p;
        return *this;
    }
    InstantiateOptions& Rotated(const Quaternion& q) {
        rotation = q;
        return *this;
    }
    InstantiateOptions& Inactive(bool value = true) {
        inactive = value;
        return *this;
    }
};

GameObject* Instantiate(GameObject* original, const InstantiateOptions& options = {});
GameObject* Instantiate(GameObject* original, Transform* parent);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const TemplateSource& source, const InstantiateOptions& options = {});
// A template file by path (relative to the content root).
GameObject* InstantiateTemplate(std::string_view path, const InstantiateOptions& options = {});

namespace Detail {
// Copies `original` and returns the copy; `counterpart`, when given, receives the copy of `find`.
GameObject* InstantiateTree(GameObject* original, const InstantiateOptions& options, const Object* find,
                            Object** counterpart);
[[noreturn]] void ThrowNoOriginal();
[[noreturn]] void ThrowNoRootComponent(GameObject* original, const char* typeName);
} // namespace Detail

// A copy of a component's object; returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, const InstantiateOptions& options = {}) {
    if (!original || !original->IsAlive() || !original->gameObject()) Detail::ThrowNoOriginal();
    Object* counterpart = nullptr;
    Detail::InstantiateTree(original->gameObject(), options, original, &counterpart);
    return static_cast<T*>(counterpart);
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent) {
    return Instantiate(original, InstantiateOptions{parent, {}, {}, false});
}
template <class T>
requires std::is_base_of_v<Component, T> T*
Instantiate(T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return Instantiate(original, InstantiateOptions{parent, position, rotation, false});
}

// A typed template: returns the copy's root component of type T (the root object for GameObject). A
// template whose root has no T is refused before anything is copied.
template <class T>
T* Instantiate(const TemplateRef<T>& source, const InstantiateOptions& options = {}) {
    GameObject* original = source.Resolve();
    if constexpr (std::is_same_v<T, GameObject>) {
        return Detail::InstantiateTree(original, options, nullptr, nullptr);
    } else {
        T* component = original->GetComponent<T>();
        if (!component) Detail::ThrowNoRootComponent(original, typeid(T).name());
        Object* counterpart = nullptr;
        Detail::InstantiateTree(original, options, Detail::AsObject(component), &counterpart);
        return dynamic_cast<T*>(counterpart);
    }
}
template <class T>
T* Instantiate(const TemplateRef<T>& source, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    return Instantiate(source, InstantiateOptions{parent, position, rotation, false});
}
template <class T>
T* Instantiate(const TemplateRef<T>& source, Transform* parent) {
    return Instantiate(source, InstantiateOptions{parent, {}, {}, false});
}

} // namespace Tallowmere::Engine
