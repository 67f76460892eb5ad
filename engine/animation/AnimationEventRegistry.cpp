/*
 * Finds the component methods that an animation event names and calls them. A process-wide table
 * maps each method name to entries of type, match test and invoker; registration fills it and Send
 * and Dispatch read it. Send uses this table alone, while Dispatch asks the type registry first
 * for each component and falls back to the table. Both run the method inside SafeCall, so one that
 * throws does not stop the components after it.
 */
#include "engine/animation/AnimationEventRegistry.h"

#include "engine/content/MethodCalls.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Tallowmere::Engine {

namespace {

// One type's method under a name. The invoker casts to that type by reference, so it may run only
// on a component that matches has accepted.
struct Entry {
    std::type_index type;
    bool (*matches)(const Component&);
    AnimationEventRegistry::Invoker invoke;
};

using Table = std::map<std::string, std::vector<Entry>, std::less<>>;

Table& Methods() {
    // Built on first use, so types may register from static initialisers in other source files
    // whatever their order.
    static Table table;
    return table;
}

} // namespace

void AnimationEventRegistry::Add(std::string_view name, std::type_index type, Matcher matches,
                                 Invoker invoke) {
    if (name.empty()) throw std::invalid_argument("AnimationEventRegistry: a method needs a name");
    Table& table = Methods();
    auto it = table.find(name);
    if (it == table.end()) it = table.emplace(std::string(name), std::vector<Entry>{}).first;
    for (Entry& e : it->second) {
        // Registering a type again under the same name replaces its entry in place. It keeps its
        // position, which Choose uses to decide between base types.
        if (e.type == type) {
            e.matches = matches;
            e.invoke = std::move(invoke);
            return;
        }
    }
    it->second.push_back(Entry{type, matches, std::move(invoke)});
}

bool AnimationEventRegistry::Has(std::string_view name) {
    return Methods().find(name) != Methods().end();
}

namespace {

// The entry that serves `component`: the one of its exact type, else the first that matches.
const Entry* Choose(const std::vector<Entry>& entries, const Component& component) {
    const Entry* chosen = nullptr;
    for (const Entry& e : entries) {
        if (!e.matches(component)) continue;
        // With entries for a base and then a derived type, a component of exactly the derived type
        // gets the derived entry, though the base matches first. A component of a further subclass
        // gets the base entry, the first that matched.
        if (e.type == std::type_index(typeid(component))) return &e;
        if (!chosen) chosen = &e;
    }
    return chosen;
}

} // namespace

int AnimationEventRegistry::Send(GameObject& object, const AnimationEvent& event) {
    Table& table = Methods();
    auto it = table.find(event.functionName);
    if (it == table.end()) return 0;
    int called = 0;
    // A method may add components or register more methods; walk by index and copy the invoker.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        // Asked just before each call, since a method called earlier in this loop may have changed
        // the answer.
        if (!c || !c->CanReceiveMessages()) continue;
        const Entry* chosen = Choose(it->second, *c);
        if (!chosen) continue;
        Invoker invoke = chosen->invoke;
        // Counted before the call, so a method that throws is still in the result.
        ++called;
        std::string where = "animation event " + event.functionName;
        c->SafeCall(where.c_str(), [&] { invoke(*c, event); });
    }
    return called;
}

namespace {

// The event's parameter that a content method of this kind takes.
MethodArgument ArgumentFor(ArgumentKind kind, const AnimationEvent& event) {
    switch (kind) {
    case ArgumentKind::None:
        return {};
    case ArgumentKind::Bool:
        return MethodArgument(event.intParameter != 0);
    case ArgumentKind::Int:
        return MethodArgument(event.intParameter);
    case ArgumentKind::Float:
        return MethodArgument(event.floatParameter);
    case ArgumentKind::String:
        return MethodArgument(event.stringParameter);
    case ArgumentKind::Object:
        return MethodArgument(event.objectReferenceParameter);
    }
    // Reached only for a value outside the enumerators; it passes no argument.
    return {};
}

} // namespace

int AnimationEventRegistry::Dispatch(GameObject& object, const AnimationEvent& event) {
    const TypeRegistry& types = TypeRegistry::Global();
    Table& table = Methods();
    auto it = table.find(event.functionName);
    // The components as they are now; a method may add or remove some.
    std::vector<Ref<Component>> targets;
    targets.reserve(object.Components().size());
    for (const auto& c : object.Components())
        targets.emplace_back(c.get());
    const std::string where = "animation event " + event.functionName;
    int called = 0;
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->CanReceiveMessages()) continue;
        const TypeInfo* type = types.TypeOf(*c);
        if (const MethodInfo* method = type ? type->FindMethod(event.functionName) : nullptr) {
            MethodArgument argument = ArgumentFor(method->Parameter(), event);
            ++called;
            c->SafeCall(where.c_str(), [&] { CallMethod(c, event.functionName, argument); });
            // A component served by its content method skips the table, so a name registered in
            // both places is called once.
            continue;
        }
        if (it == table.end()) continue;
        const Entry* chosen = Choose(it->second, *c);
        if (!chosen) continue;
        // Copied because a method that registers another type under this name can grow the vector
        // and move the entry while it runs.
        Invoker invoke = chosen->invoke;
        ++called;
        c->SafeCall(where.c_str(), [&] { invoke(*c, event); });
    }
    return called;
}

} // namespace Tallowmere::Engine
