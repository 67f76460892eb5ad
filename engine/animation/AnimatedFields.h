#pragma once
// Registers a field or property of a component for content and, under the same names, for animation
// clips: one line in a type's Reflect makes a setting both authorable and animatable.
//
//   void Light::Reflect(TypeBuilder<Light>& t) {
//       AnimatedFields::Field(t, "intensity", &Light::intensity);   // clips bind Light / intensity
//       AnimatedFields::Field(t, "color", &Light::color);           // ... Light / color.r .. color.a
//   }
//
// A float is one animated property, a Color one colour property (its channels "name.r" ... "name.a"),
// a Vector2 two float properties ("name.x", "name.y"). They are registered with AnimatedPropertyRegistry
// under the type's registered name; a clip that names a derived type finds them too (see AnimatorBindings).

#include "engine/animation/AnimatedPropertyRegistry.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/MathTypes.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Tallowmere::Engine {

class AnimatedFields {
public:
    template <class T, class V, class C>
    static FieldBuilder<T, V> Field(TypeBuilder<T>& t, std::string_view name, V C::*member) {
        static_assert(IsAnimatable<V>, "animated fields are float, Color or Vector2");
        V T::*own = member;
        auto builder = t.Field(name, member);
        Animate<T, V>(
            t.Info().Name(), name, [own](const T& c) -> V { return c.*own; },
            [own](T& c, const V& v) { c.*own = v; });
        return builder;
    }

    template <class T, class C1, class G, class C2, class R, class S>
    static auto Property(TypeBuilder<T>& t, std::string_view name, G (C1::*getter)() const,
                         R (C2::*setter)(S)) {
        using V = std::remove_cvref_t<G>;
        static_assert(IsAnimatable<V>, "animated properties are float, Color or Vector2");
        auto builder = t.Property(name, getter, setter);
        G (T::*get)() const = getter;
        R (T::*set)(S) = setter;
        Animate<T, V>(
            t.Info().Name(), name, [get](const T& c) -> V { return (c.*get)(); },
            [set](T& c, const V& v) { (c.*set)(v); });
        return builder;
    }

private:
    template <class V>
    static constexpr bool IsAnimatable =
        std::is_same_v<V, float> || std::is_same_v<V, Color> || std::is_same_v<V, Vector2>;

    template <class T, class V, class Get, class Set>
    static void Animate(const std::string& typeName, std::string_view name, Get get, Set set) {
        static_assert(std::is_base_of_v<Component, T>, "animated fields belong to components");
        if constexpr (std::is_same_v<V, float>) {
            AnimatedPropertyRegistry::RegisterFloat<T>(typeName, name, get, set);
        } else if constexpr (std::is_same_v<V, Color>) {
            AnimatedPropertyRegistry::RegisterColor<T>(typeName, name, get, set);
        } else {
            for (int axis = 0; axis < 2; ++axis) {
                std::string channel = std::string(name) + (axis == 0 ? ".x" : ".y");
                AnimatedPropertyRegistry::RegisterFloat<T>(
                    typeName, channel, [get, axis](const T& c) { return get(c)[axis]; },
                    [get, set, axis](T& c, float value) {
                        V v = get(c);
                        v[axis] = value;
                        set(c, v);
                    });
            }
        }
    }
};

} // namespace Tallowmere::Engine
