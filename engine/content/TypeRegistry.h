#pragma once
// Every type content can name: components, data assets, records, owned polymorphic values and
// enumerations. The engine's own types (Object, Component, Transform, GameObject, DataAsset, Key) are
// always there.
//
// Registration survives static linking because it is explicit: each library has one function that
// registers its types, and the program calls those functions from one place at start-up.
//
//   // engine/physics/PhysicsRegistration.cpp
//   void RegisterPhysicsTypes(TypeRegistry& types) {
//       types.Register<Collider, Component>();      // a base before the types derived from it
//       types.Register<BoxCollider, Collider>();
//       types.Register<Rigidbody, Component>();
//   }
//   // apps/game/main.cpp
//   RegisterPhysicsTypes(TypeRegistry::Global()); RegisterFrameworkTypes(...); RegisterGameTypes(...);
//
// (A self-registering static object in a .cpp would be dropped by the linker when nothing else in that
// object file is referenced, and the type would be missing only in some programs; a list cannot be.)
// Register<T, Base>() calls T::Reflect(TypeBuilder<T>&) when T has one; a lambda can describe types
// that cannot be changed. Registering the same type again with the same name does nothing.

#include "engine/content/EnumInfo.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tallowmere::Engine {

class DataAsset;

namespace Detail {
template <class T>
concept HasReflect = requires(TypeBuilder<T>& builder) {
    T::Reflect(builder);
};

bool IsDataAssetObject(Object* object);

template <class T, class Base>
TypeInfo::Functions TypeFunctions() {
    TypeInfo::Functions f;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        f.create = []() -> void* { return new T(); };
    }
    if constexpr (std::is_destructible_v<T>) {
        f.destroy = [](void* p) { delete static_cast<T*>(p); };
    }
    if constexpr (!std::is_void_v<Base>) {
        f.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        f.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        f.toObject = [](void* p) -> Object* { return static_cast<T*>(p); };
    }
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                  !std::is_abstract_v<T>) {
        f.createComponent = []() -> std::unique_ptr<Component> { return MakeComponent<T>(); };
    }
    return f;
}
} // namespace Detail

class TypeRegistry {
public:
    // A registry with the engine's own types.
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The registry of the program.
    static TypeRegistry& Global();

    // Registers T with its registered base (any engine object type needs one: Component, DataAsset,
    // or a registered type derived from them). The name defaults to the C++ name without namespaces.
    // Throws std::logic_error for a missing base, a name taken by another type, or a bad description.
    template <class T, class Base = void>
    const TypeInfo& Register(std::string_view name = {}) {
        return Register<T, Base>(name, [](TypeBuilder<T>& builder) {
            if constexpr (Detail::HasReflect<T>) T::Reflect(builder);
            (void)builder;
        });
    }
    template <class T, class Base = void, class F>
    const TypeInfo& Register(std::string_view name, F&& reflect) {
        static_assert(std::is_class_v<T>, "only classes and structs are registered as types");
        static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "Base must be a base of T");
        static_assert(!std::is_base_of_v<Object, T> || std::is_same_v<T, Object> || !std::is_void_v<Base>,
                      "an engine object type needs its registered base (Component, DataAsset, ...)");
        std::string own = name.empty() ? ShortTypeName(typeid(T)) : std::string(name);
        if (const TypeInfo* existing = Find(std::type_index(typeid(T)))) {
            if (existing->Name() != own)
                throw std::logic_error("The type " + FullTypeName(typeid(T)) + " is registered as '" +
                                       existing->Name() + "', not '" + own + "'");
            return *existing;
        }
        const TypeInfo* base = nullptr;
        if constexpr (!std::is_void_v<Base>) {
            base = Find(std::type_index(typeid(Base)));
            if (!base)
                throw std::logic_error("Register the base " + ShortTypeName(typeid(Base)) + " before " + own);
        }
        TypeInfo::Traits traits;
        traits.isObject = std::is_base_of_v<Object, T>;
        traits.isComponent = std::is_base_of_v<Component, T>;
        traits.isDataAsset = std::is_base_of_v<DataAsset, T>;
        traits.isPolymorphic = std::is_polymorphic_v<T>;
        traits.isAbstract = std::is_abstract_v<T>;
        auto info = std::make_unique<TypeInfo>(own, std::type_index(typeid(T)), base,
                                               Detail::TypeFunctions<T, Base>(), traits);
        TypeBuilder<T> builder(*info);
        reflect(builder);
        return Insert(std::move(info));
    }

    // Registers an enumeration by its value names.
    template <class E>
    const EnumInfo& RegisterEnum(std::string_view name,
                                 std::initializer_list<std::pair<const char*, E>> values) {
        static_assert(std::is_enum_v<E>, "RegisterEnum takes an enumeration");
        auto info = std::make_unique<EnumInfo>(std::string(name), std::type_index(typeid(E)));
        for (const auto& [valueName, value] : values)
            info->Add(valueName, static_cast<int64_t>(value));
        return InsertEnum(std::move(info));
    }
    // The same from a list built in code.
    const EnumInfo& RegisterEnum(std::unique_ptr<EnumInfo> info) { return InsertEnum(std::move(info)); }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of an object's dynamic type, or null when that exact type is not registered.
    const TypeInfo* TypeOf(const Object& object) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    const EnumInfo* FindEnum(std::string_view name) const;
    // Every type in registration order.
    const std::vector<const TypeInfo*>& Types() const { return m_order; }

    // Problems that would only show while loading: a field whose record, enumeration or owned type is
    // not registered. Empty when the registry is complete.
    std::vector<std::string> CheckComplete() const;

private:
    const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
    const EnumInfo& InsertEnum(std::unique_ptr<EnumInfo> info);

    std::vector<std::unique_ptr<TypeInfo>> m_types;
    std::vector<const TypeInfo*> m_order;
    std::unordered_map<std::type_index, const TypeInfo*> m_byType;
    std::unordered_map<std::string, const TypeInfo*> m_byName;
    std::vector<std::unique_ptr<EnumInfo>> m_enums;
    std::unordered_map<std::type_index, const EnumInfo*> m_enumsByType;
    std::unordered_map<std::string, const EnumInfo*> m_enumsByName;
};

} // namespace Tallowmere::Engine
