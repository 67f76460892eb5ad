#pragma once
// A registered method that authored content may call by name (event calls, animation events): no
// parameter or one of the argument kinds (MethodArgument.h). Its return value is ignored.

#include "engine/content/MethodArgument.h"

#include <functional>
#include <string>

namespace Tallowmere::Engine {

class TypeInfo;

class MethodInfo {
public:
    using Invoker = std::function<void(void* self, const MethodArgument& argument)>;

    MethodInfo(std::string name, ArgumentKind parameter, Invoker invoke)
        : m_name(std::move(name)), m_parameter(parameter), m_invoke(std::move(invoke)) {}

    const std::string& Name() const { return m_name; }
    ArgumentKind Parameter() const { return m_parameter; }
    const TypeInfo& Owner() const { return *m_owner; }
    // For an object parameter: the type it takes, for messages ("Door").
    const std::string& ParameterTypeName() const { return m_parameterTypeName; }
    // For an object parameter: whether the object fits (an absent object always does).
    bool Accepts(Object* object) const { return !object || !m_accepts || m_accepts(object); }

    // Calls the method on `target`, which must be an object of the owner type; the argument must be of
    // the parameter's kind (an int also serves a float parameter). Throws std::invalid_argument otherwise.
    void Invoke(Object* target, const MethodArgument& argument) const;
    // The same on a pointer to the owner type.
    void InvokeOn(void* self, const MethodArgument& argument) const { m_invoke(self, argument); }

    void SetOwner(const TypeInfo* owner) { m_owner = owner; }
    void SetObjectParameter(std::string typeName, bool (*accepts)(Object*)) {
        m_parameterTypeName = std::move(typeName);
        m_accepts = accepts;
    }

private:
    std::string m_name;
    ArgumentKind m_parameter;
    Invoker m_invoke;
    const TypeInfo* m_owner = nullptr;
    std::string m_parameterTypeName;
    bool (*m_accepts)(Object*) = nullptr;
};

} // namespace Tallowmere::Engine
