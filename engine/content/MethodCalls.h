#pragma once
// Calling registered methods by name, for animation events and tools: content names a method, the
// registry finds it on the target's type (or a base) and calls it with its argument.

#include "engine/content/MethodArgument.h"

#include <string_view>

namespace Tallowmere::Engine {

class GameObject;
class TypeRegistry;

// Calls the method `name` on every component of `object` whose registered type has it, in component
// order; returns how many were called. A call with an argument that does not fit the method's parameter
// throws std::invalid_argument; exceptions of the methods reach the caller.
int SendMethod(GameObject* object, std::string_view name, const MethodArgument& argument = {});
int SendMethod(const TypeRegistry& types, GameObject* object, std::string_view name,
               const MethodArgument& argument);

// Calls the method `name` on `target`; false when its registered type has no such method.
bool CallMethod(Object* target, std::string_view name, const MethodArgument& argument = {});

} // namespace Tallowmere::Engine
