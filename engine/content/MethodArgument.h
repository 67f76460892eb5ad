#pragma once
// The argument of a method that authored content may call (an event call, an animation event): nothing,
// a bool, an int, a float, a string or an object reference.

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Tallowmere::Engine {

enum class ArgumentKind : uint8_t { None, Bool, Int, Float, String, Object };

// "no argument", "bool", "int", "float", "string", "object"
const char* ArgumentKindName(ArgumentKind kind);

using MethodArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

ArgumentKind KindOf(const MethodArgument& argument);

namespace Detail {

template <class P>
Object* AsObjectOrNullForArgument(P* p) {
    using Bare = std::remove_cv_t<P>;
    if (!p) return nullptr;
    // A class derived from Object converts at compile time; another polymorphic class, such as an
    // interface, needs the run-time cast, which gives null when the thing behind it is no Object.
    if constexpr (std::is_base_of_v<Object, Bare>) {
        return const_cast<Bare*>(p);
    } else {
        return dynamic_cast<Object*>(const_cast<Bare*>(p));
    }
}

// Target exists only in the Ref<T> specialization, so it may be named only where value is true.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// The kind of argument a parameter of type A takes; None with Supported false when it takes none of them.
template <class A>
struct ParameterTraits {
    using Bare = std::remove_cvref_t<A>;
    // Only pointers to polymorphic classes count, because the conversions rely on dynamic_cast; a
    // pointer to a plain struct ends as None.
    static constexpr bool IsObjectPointer =
        std::is_pointer_v<Bare> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<Bare>>> &&
        std::is_polymorphic_v<std::remove_cv_t<std::remove_pointer_t<Bare>>>;
    // bool is itself an integral type, so it must be tested before the integral case or it would
    // become Int. An enum matches none of the tests and gives None.
    static constexpr ArgumentKind Kind = std::is_same_v<Bare, bool>               ? ArgumentKind::Bool
                                         : std::is_integral_v<Bare>               ? ArgumentKind::Int
                                         : std::is_floating_point_v<Bare>         ? ArgumentKind::Float
                                         : std::is_same_v<Bare, std::string>      ? ArgumentKind::String
                                         : std::is_same_v<Bare, std::string_view> ? ArgumentKind::String
                                         : std::is_same_v<Bare, const char*>      ? ArgumentKind::String
                                         : IsObjectPointer                        ? ArgumentKind::Object
                                         : IsRef<Bare>::value                     ? ArgumentKind::Object
                                                                                  : ArgumentKind::None;
    static constexpr bool Supported = Kind != ArgumentKind::None;
};

[[noreturn]] void ThrowArgumentMismatch(ArgumentKind expected, const MethodArgument& got);

// Gives null for an empty reference, for no argument and for an object of another class; an
// argument of another kind, such as an int, throws.
template <class P>
P* ObjectAs(const MethodArgument& argument) {
    if (const auto* ref = std::get_if<Ref<Object>>(&argument)) {
        Object* object = ref->Get();
        if (!object) return nullptr;
        return dynamic_cast<P*>(object);
    }
    if (std::holds_alternative<std::monostate>(argument)) return nullptr;
    ThrowArgumentMismatch(ArgumentKind::Object, argument);
}

// Converts a method argument into the parameter type A.
template <class A>
decltype(auto) FromArgument(const MethodArgument& argument) {
    using Bare = std::remove_cvref_t<A>;
    using Traits = ParameterTraits<A>;
    if constexpr (Traits::Kind == ArgumentKind::Bool) {
        if (const bool* b = std::get_if<bool>(&argument)) return *b;
        ThrowArgumentMismatch(ArgumentKind::Bool, argument);
    } else if constexpr (Traits::Kind == ArgumentKind::Int) {
        // A narrower parameter takes the value modulo its range: 300 arrives as 44 in a uint8_t.
        if (const int* i = std::get_if<int>(&argument)) return static_cast<Bare>(*i);
        ThrowArgumentMismatch(ArgumentKind::Int, argument);
    } else if constexpr (Traits::Kind == ArgumentKind::Float) {
        if (const float* f = std::get_if<float>(&argument)) return static_cast<Bare>(*f);
        // A whole number also serves a float parameter, so int 3 arrives as 3.0; a float given for
        // an int parameter throws instead.
        if (const int* i = std::get_if<int>(&argument)) return static_cast<Bare>(*i);
        ThrowArgumentMismatch(ArgumentKind::Float, argument);
    } else if constexpr (Traits::Kind == ArgumentKind::String) {
        // All three forms refer to the string inside the argument instead of copying it, so the
        // argument must outlive the result.
        if (const std::string* s = std::get_if<std::string>(&argument)) {
            if constexpr (std::is_same_v<Bare, const char*>) {
                return s->c_str();
            } else if constexpr (std::is_same_v<Bare, std::string_view>) {
                return std::string_view(*s);
            } else {
                return static_cast<const std::string&>(*s);
            }
        }
        ThrowArgumentMismatch(ArgumentKind::String, argument);
    } else if constexpr (Traits::IsObjectPointer) {
        using P = std::remove_cv_t<std::remove_pointer_t<Bare>>;
        return ObjectAs<P>(argument);
    } else if constexpr (IsRef<Bare>::value) {
        using P = typename IsRef<Bare>::Target;
        return Bare(ObjectAs<P>(argument));
    } else {
        // The condition depends on A, so it fails only when this branch is instantiated, turning
        // an unsupported parameter into a compile error.
        static_assert(Traits::Supported,
                      "a method callable from content takes bool, int, float, string or an object");
    }
}

// The argument that an event raised with a value of type A hands to its calls (None when A is of no kind).
template <class A>
MethodArgument ToArgument(const A& value) {
    using Bare = std::remove_cvref_t<A>;
    using Traits = ParameterTraits<A>;
    if constexpr (Traits::Kind == ArgumentKind::Bool) {
        return MethodArgument(static_cast<bool>(value));
    } else if constexpr (Traits::Kind == ArgumentKind::Int) {
        return MethodArgument(static_cast<int>(value));
    } else if constexpr (Traits::Kind == ArgumentKind::Float) {
        return MethodArgument(static_cast<float>(value));
    } else if constexpr (Traits::Kind == ArgumentKind::String) {
        // The text is copied, so the argument does not depend on the value's lifetime; a const
        // char* must not be null.
        return MethodArgument(std::string(value));
    } else if constexpr (Traits::IsObjectPointer) {
        return MethodArgument(Ref<Object>(Detail::AsObjectOrNullForArgument(value)));
    } else if constexpr (IsRef<Bare>::value) {
        return MethodArgument(Ref<Object>(Detail::AsObjectOrNullForArgument(value.Get())));
    } else {
        // Unlike in FromArgument, an unsupported type is no error here: the calls simply receive
        // no argument.
        return MethodArgument();
    }
}

} // namespace Detail
} // namespace Tallowmere::Engine
