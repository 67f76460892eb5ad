#pragma once
// The component properties, beyond transforms and active flags, that clips may animate: UI alpha, colour
// and fill amount, material colours through renderer property blocks... The layers that own those
// components register them once at start-up:
//   AnimatedPropertyRegistry::RegisterFloat<CanvasGroup>("CanvasGroup", "alpha", &CanvasGroup::Alpha,
//                                                        &CanvasGroup::SetAlpha);
//   AnimatedPropertyRegistry::RegisterColor<Image>("Image", "color", &Image::GetColor, &Image::SetColor);
// A clip then binds "alpha" of type "CanvasGroup", or "color.r" ... "color.a" of type "Image". The getter
// and setter may be member functions or callables taking the component. Process-wide; registering the
// same type and property again replaces the accessors (entries are never removed, so animators may keep
// pointers to them). An alias gives a property a second name (Unity's "m_Color" beside "color", or
// "material._Color" beside "material._BaseColor"): both names find the same entry, so clips that use
// either drive one value.

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tallowmere::Engine {

class AnimatedPropertyRegistry {
public:
    template <class T, class Get, class Set>
    static const AnimatedProperty& RegisterFloat(std::string_view typeName, std::string_view property,
                                                 Get get, Set set);
    template <class T, class Get, class Set>
    static const AnimatedProperty& RegisterColor(std::string_view typeName, std::string_view property,
                                                 Get get, Set set);
    // Throws std::invalid_argument when a name is empty or an accessor is missing.
    static const AnimatedProperty& Register(AnimatedProperty property);
    // Makes `property` of `typeName` another name for the registered `targetProperty` of `targetType`
    // (registering under either name afterwards replaces the shared accessors). Throws
    // std::invalid_argument when a name is empty or the target is not registered.
    static const AnimatedProperty& RegisterAlias(std::string_view typeName, std::string_view property,
                                                 std::string_view targetType,
                                                 std::string_view targetProperty);
    // Null when that type and property were not registered.
    static const AnimatedProperty* Find(std::string_view typeName, std::string_view property);

private:
    template <class T>
    static AnimatedProperty Base(std::string_view typeName, std::string_view property,
                                 AnimatedPropertyKind kind) {
        static_assert(std::is_base_of_v<Component, T>, "animated properties belong to components");
        AnimatedProperty p;
        p.typeName = std::string(typeName);
        p.property = std::string(property);
        p.kind = kind;
        p.find = [](GameObject& object) -> Component* { return object.GetComponent<T>(); };
        return p;
    }
};

template <class T, class Get, class Set>
const AnimatedProperty& AnimatedPropertyRegistry::RegisterFloat(std::string_view typeName,
                                                                std::string_view property, Get get, Set set) {
    AnimatedProperty p = Base<T>(typeName, property, AnimatedPropertyKind::Float);
    p.getFloat = [get](Component& c) -> float {
        return static_cast<float>(std::invoke(get, static_cast<const T&>(dynamic_cast<T&>(c))));
    };
    p.setFloat = [set](Component& c, float v) { std::invoke(set, dynamic_cast<T&>(c), v); };
    return Register(std::move(p));
}

template <class T, class Get, class Set>
const AnimatedProperty& AnimatedPropertyRegistry::RegisterColor(std::string_view typeName,
                                                                std::string_view property, Get get, Set set) {
    AnimatedProperty p = Base<T>(typeName, property, AnimatedPropertyKind::Color);
    p.getColor = [get](Component& c) -> Color {
        return Color(std::invoke(get, static_cast<const T&>(dynamic_cast<T&>(c))));
    };
    p.setColor = [set](Component& c, const Color& v) { std::invoke(set, dynamic_cast<T&>(c), v); };
    return Register(std::move(p));
}

} // namespace Tallowmere::Engine
