#pragma once
// The component methods that animation events may call by name. A component type registers the methods
// its clips call, once at start-up:
//   AnimationEventRegistry::Register<ProjectileEnemy>("ThrowProjectile", &ProjectileEnemy::ThrowProjectile);
// A method takes nothing, a float, an int, a string or the whole event; the event's matching parameter is
// passed. When an event fires, every component on the animator's object whose type (or a base of it)
// registered that name is called once, in component order; when both a type and its base registered the
// name, the entry of the component's exact type wins, else the one registered first. Process-wide.
// Animators send their events through Dispatch, which looks at the methods registered for content first
// (TypeBuilder::Method, the same methods authored event lists call) and at this registry for the
// components whose type registered none of that name.

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Tallowmere::Engine {

class GameObject;

class AnimationEventRegistry {
public:
    using Invoker = std::function<void(Component&, const AnimationEvent&)>;

    template <class T>
    static void Register(std::string_view name, void (T::*method)());
    template <class T>
    static void Register(std::string_view name, void (T::*method)(float));
    template <class T>
    static void Register(std::string_view name, void (T::*method)(int));
    template <class T>
    static void Register(std::string_view name, void (T::*method)(const std::string&));
    template <class T>
    static void Register(std::string_view name, void (T::*method)(const AnimationEvent&));
    // Any callable taking (T&, const AnimationEvent&).
    template <class T, class F>
    static void RegisterCallable(std::string_view name, F&& call);

    // Whether some type registered a method of that name.
    static bool Has(std::string_view name);
    // Calls the methods of that name on the components of the object that can still receive messages;
    // an exception escaping one is logged naming the object and component, and the others still run.
    // Returns the number of components called.
    static int Send(GameObject& object, const AnimationEvent& event);
    // What animators do: on every component of the object that can still receive messages, in order, the
    // content method of that name (TypeRegistry::Global(), called through CallMethod with the event's
    // parameter of the method's kind), else the method registered here. Exceptions are logged as by Send.
    // Returns the number of components called.
    static int Dispatch(GameObject& object, const AnimationEvent& event);

private:
    using Matcher = bool (*)(const Component&);
    static void Add(std::string_view name, std::type_index type, Matcher matches, Invoker invoke);

    template <class T>
    static bool Matches(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    template <class T, class F>
    static void AddTyped(std::string_view name, F call) {
        static_assert(std::is_base_of_v<Component, T>, "animation events call methods of components");
        Add(name, std::type_index(typeid(T)), &Matches<T>,
            [call](Component& c, const AnimationEvent& e) { call(dynamic_cast<T&>(c), e); });
    }
};

template <class T>
void AnimationEventRegistry::Register(std::string_view name, void (T::*method)()) {
    AddTyped<T>(name, [method](T& c, const AnimationEvent&) { (c.*method)(); });
}
template <class T>
void AnimationEventRegistry::Register(std::string_view name, void (T::*method)(float)) {
    AddTyped<T>(name, [method](T& c, const AnimationEvent& e) { (c.*method)(e.floatParameter); });
}
template <class T>
void AnimationEventRegistry::Register(std::string_view name, void (T::*method)(int)) {
    AddTyped<T>(name, [method](T& c, const AnimationEvent& e) { (c.*method)(e.intParameter); });
}
template <class T>
void AnimationEventRegistry::Register(std::string_view name, void (T::*method)(const std::string&)) {
    AddTyped<T>(name, [method](T& c, const AnimationEvent& e) { (c.*method)(e.stringParameter); });
}
template <class T>
void AnimationEventRegistry::Register(std::string_view name, void (T::*method)(const AnimationEvent&)) {
    AddTyped<T>(name, [method](T& c, const AnimationEvent& e) { (c.*method)(e); });
}
template <class T, class F>
void AnimationEventRegistry::RegisterCallable(std::string_view name, F&& call) {
    AddTyped<T>(name, [f = std::forward<F>(call)](T& c, const AnimationEvent& e) { f(c, e); });
}

} // namespace Tallowmere::Engine
