#pragma once
// Describes a type for content, inside the class:
//
//   static void Reflect(TypeBuilder<Rigidbody>& t) {
//       t.Field("mass", &Rigidbody::mass);
//       t.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic);
//       t.Method("WakeUp", &Rigidbody::WakeUp);
//   }
//
// and registered once in its library's registration function (see TypeRegistry.h):
//   types.Register<Rigidbody, Component>();
// Defaults are whatever the constructor and member initialisers give; content overrides them.

#include "engine/content/TypeInfo.h"
#include "engine/content/ValueCodecs.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace Tallowmere::Engine {

namespace Detail {

template <class T, class V>
class MemberAccess final : public FieldAccess {
public:
    MemberAccess(V T::*member, const ValueType* type) : m_member(member), m_type(type) {}
    void SetValueType(const ValueType* type) override { m_type = type; }
    void SetIdentity(std::function<void(V&)> draw) {
        m_identity = true;
        m_draw = std::move(draw);
    }

    bool Read(void* owner, const Json& json, ReadContext& ctx) const override {
        return m_type->read(json, &(static_cast<T*>(owner)->*m_member), ctx);
    }
    void Write(const void* owner, Json& json, WriteContext& ctx) const override {
        m_type->write(&(static_cast<const T*>(owner)->*m_member), json, ctx);
    }
    void Copy(const void* from, void* to, CopyContext& ctx) const override {
        V& target = static_cast<T*>(to)->*m_member;
        if (m_identity) {
            if (m_draw) m_draw(target);
            return;
        }
        m_type->copy(&(static_cast<const T*>(from)->*m_member), &target, ctx);
    }

private:
    V T::*m_member;
    const ValueType* m_type;
    bool m_identity = false;
    std::function<void(V&)> m_draw;
};

template <class T, class V, class Getter, class Setter>
class PropertyAccess final : public FieldAccess {
public:
    PropertyAccess(Getter getter, Setter setter, const ValueType* type)
        : m_getter(getter), m_setter(setter), m_type(type) {}
    void SetValueType(const ValueType* type) override { m_type = type; }

    bool Read(void* owner, const Json& json, ReadContext& ctx) const override {
        T* object = static_cast<T*>(owner);
        V value = (object->*m_getter)();
        if (!m_type->read(json, &value, ctx)) return false;
        (object->*m_setter)(std::move(value));
        return true;
    }
    void Write(const void* owner, Json& json, WriteContext& ctx) const override {
        V value = (static_cast<const T*>(owner)->*m_getter)();
        m_type->write(&value, json, ctx);
    }
    void Copy(const void* from, void* to, CopyContext& ctx) const override {
        V source = (static_cast<const T*>(from)->*m_getter)();
        V copy{};
        m_type->copy(&source, &copy, ctx);
        (static_cast<T*>(to)->*m_setter)(std::move(copy));
    }

private:
    Getter m_getter;
    Setter m_setter;
    const ValueType* m_type;
};

} // namespace Detail

// Options of one field, chained after TypeBuilder::Field or Property.
template <class T, class V>
class FieldBuilder {
public:
    FieldBuilder(FieldInfo& field, FieldAccess* access, Detail::MemberAccess<T, V>* member)
        : m_field(field), m_access(access), m_member(member) {}

    // Content must give this field; a missing value is an error, not the code default.
    FieldBuilder& Required() {
        m_field.SetRequired(true);
        return *this;
    }
    // An identity value that must stay unique: a copy (instantiate, clone) keeps the value its own
    // constructor drew instead of copying the original's.
    FieldBuilder& Identity() {
        RequireMember("Identity");
        m_member->SetIdentity({});
        m_field.SetIdentity(true);
        return *this;
    }
    // The same, with `draw(V&)` giving each copy its fresh value.
    template <class F>
    FieldBuilder& Identity(F draw) {
        RequireMember("Identity");
        m_member->SetIdentity(std::function<void(V&)>(std::move(draw)));
        m_field.SetIdentity(true);
        return *this;
    }
    // A tag name (std::string) or a list of them (std::vector<std::string>), checked against the project.
    FieldBuilder& AsTag() {
        if constexpr (std::is_same_v<V, std::string>) {
            SetType(&Detail::TagValueType());
        } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
            SetType(&Detail::TagListValueType());
        } else {
            static_assert(std::is_same_v<V, std::string>,
                          "AsTag applies to std::string or std::vector<std::string>");
        }
        return *this;
    }
    // A layer (int): its name or its number 0 to 31.
    FieldBuilder& AsLayer() {
        static_assert(std::is_same_v<V, int>, "AsLayer applies to int fields");
        SetType(&Detail::LayerValueType());
        return *this;
    }

private:
    void RequireMember(const char* what) {
        if (!m_member)
            throw std::logic_error(std::string(what) + " applies to data members, not to the property '" +
                                   m_field.Name() + "'");
    }
    void SetType(const ValueType* type) {
        m_field.SetType(type);
        m_access->SetValueType(type);
    }

    FieldInfo& m_field;
    FieldAccess* m_access;
    Detail::MemberAccess<T, V>* m_member;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    TypeInfo& Info() { return m_info; }

    // A data member (of T or of one of its bases).
    template <class V, class C>
    FieldBuilder<T, V> Field(std::string_view name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base of it");
        static_assert(!std::is_const_v<V>, "a const member cannot be loaded");
        V T::*own = member;
        auto access = std::make_unique<Detail::MemberAccess<T, V>>(own, &ValueTypeOf<V>());
        auto* raw = access.get();
        FieldInfo& field = m_info.AddField(
            std::make_unique<FieldInfo>(std::string(name), &ValueTypeOf<V>(), std::move(access), false));
        return FieldBuilder<T, V>(field, raw, raw);
    }

    // A property through a getter and a setter (the setter's return value is ignored).
    template <class C1, class G, class C2, class R, class S>
    auto Property(std::string_view name, G (C1::*getter)() const, R (C2::*setter)(S)) {
        static_assert(std::is_base_of_v<C1, T> && std::is_base_of_v<C2, T>,
                      "the getter and setter must belong to the type or a base of it");
        using V = std::remove_cvref_t<G>;
        static_assert(std::is_same_v<V, std::remove_cvref_t<S>>,
                      "the getter and setter must use the same type");
        using Getter = G (T::*)() const;
        using Setter = R (T::*)(S);
        Getter get = getter;
        Setter set = setter;
        auto access =
            std::make_unique<Detail::PropertyAccess<T, V, Getter, Setter>>(get, set, &ValueTypeOf<V>());
        auto* raw = access.get();
        FieldInfo& field = m_info.AddField(
            std::make_unique<FieldInfo>(std::string(name), &ValueTypeOf<V>(), std::move(access), true));
        return FieldBuilder<T, V>(field, raw, nullptr);
    }

    // A method content may call: no parameter, or one bool, integer, float, string or object parameter.
    template <class C, class R, class... A>
    TypeBuilder& Method(std::string_view name, R (C::*method)(A...)) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base of it");
        R (T::*own)(A...) = method;
        AddMethod<A...>(name, [own](void* self, const MethodArgument& argument) {
            T* object = static_cast<T*>(self);
            if constexpr (sizeof...(A) == 0) {
                (void)argument;
                (object->*own)();
            } else {
                (object->*own)(Detail::FromArgument<A...>(argument));
            }
        });
        return *this;
    }
    template <class C, class R, class... A>
    TypeBuilder& Method(std::string_view name, R (C::*method)(A...) const) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base of it");
        R (T::*own)(A...) const = method;
        AddMethod<A...>(name, [own](void* self, const MethodArgument& argument) {
            const T* object = static_cast<const T*>(self);
            if constexpr (sizeof...(A) == 0) {
                (void)argument;
                (object->*own)();
            } else {
                (object->*own)(Detail::FromArgument<A...>(argument));
            }
        });
        return *this;
    }

    // Runs after content values were applied to an object (a load, or overrides on an instance).
    template <class C>
    TypeBuilder& OnLoaded(void (C::*hook)()) {
        void (T::*own)() = hook;
        m_info.SetLoadedHook([own](void* self) { (static_cast<T*>(self)->*own)(); });
        return *this;
    }
    // Runs in check-content only, after the loaded hook: the type looks at its values as a whole (a
    // setting that names nothing authored, an entry missing from a list) and returns what it finds. A
    // game load does not run it; the type copes with such values at run time and says so in the log.
    template <class C>
    TypeBuilder& OnChecked(ContentProblems (C::*check)() const) {
        ContentProblems (T::*own)() const = check;
        m_info.SetCheckedHook([own](const void* self) { return (static_cast<const T*>(self)->*own)(); });
        return *this;
    }
    // Runs on a copy (instantiate, clone) once every field is copied, before any handler.
    template <class C>
    TypeBuilder& OnCopied(void (C::*hook)()) {
        void (T::*own)() = hook;
        m_info.SetCopiedHook([own](void* self) { (static_cast<T*>(self)->*own)(); });
        return *this;
    }
    // Never created from content (a base to derive from, or a type the engine creates itself).
    TypeBuilder& Abstract() {
        m_info.SetAbstract();
        return *this;
    }

private:
    template <class... A>
    void AddMethod(std::string_view name, MethodInfo::Invoker invoke) {
        static_assert(sizeof...(A) <= 1, "a method callable from content takes at most one parameter");
        ArgumentKind kind = ArgumentKind::None;
        if constexpr (sizeof...(A) == 1) {
            using P = std::tuple_element_t<0, std::tuple<A...>>;
            static_assert(Detail::ParameterTraits<P>::Supported,
                          "a method callable from content takes bool, int, float, string or an object");
            kind = Detail::ParameterTraits<P>::Kind;
        }
        auto info = std::make_unique<MethodInfo>(std::string(name), kind, std::move(invoke));
        if constexpr (sizeof...(A) == 1) {
            using P = std::tuple_element_t<0, std::tuple<A...>>;
            using Bare = std::remove_cvref_t<P>;
            if constexpr (Detail::ParameterTraits<P>::IsObjectPointer) {
                using Target = std::remove_cv_t<std::remove_pointer_t<Bare>>;
                info->SetObjectParameter(ShortTypeName(typeid(Target)),
                                         [](Object* o) { return dynamic_cast<Target*>(o) != nullptr; });
            } else if constexpr (Detail::IsRef<Bare>::value) {
                using Target = typename Detail::IsRef<Bare>::Target;
                info->SetObjectParameter(ShortTypeName(typeid(Target)),
                                         [](Object* o) { return dynamic_cast<Target*>(o) != nullptr; });
            }
        }
        m_info.AddMethod(std::move(info));
    }

    TypeInfo& m_info;
};

} // namespace Tallowmere::Engine
