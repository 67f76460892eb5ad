/*
 * Finds a method by name through the target's registered type and invokes it, either on the
 * components of a GameObject or on a single object. A null or dead target and an unknown name give
 * 0 or false, not an exception.
 */
#include "engine/content/MethodCalls.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Engine {

int SendMethod(GameObject* object, std::string_view name, const MethodArgument& argument) {
    return SendMethod(TypeRegistry::Global(), object, name, argument);
}

int SendMethod(const TypeRegistry& types, GameObject* object, std::string_view name,
               const MethodArgument& argument) {
    if (!object || !object->IsAlive()) return 0;
    // The components as they are now; a method may add or remove some.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->Components())
        targets.emplace_back(c.get());
    int called = 0;
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        // An earlier method in this loop may have destroyed this component; its reference then
        // gives null. Components added meanwhile are not called.
        if (!c) continue;
        const TypeInfo* type = types.TypeOf(*c);
        const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
        if (!method) continue;
        // An exception here leaves the loop, so the remaining components are not called.
        method->Invoke(c, argument);
        ++called;
    }
    return called;
}

bool CallMethod(Object* target, std::string_view name, const MethodArgument& argument) {
    if (!target || !target->IsAlive()) return false;
    const TypeInfo* type = TypeRegistry::Global().TypeOf(*target);
    const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
    if (!method) return false;
    method->Invoke(target, argument);
    return true;
}

} // namespace Tallowmere::Engine
