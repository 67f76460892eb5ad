/*
 * Checks a call's target and object argument before handing both to the stored invoker.
 */
#include "engine/content/MethodInfo.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/TypeName.h"

namespace Tallowmere::Engine {

void MethodInfo::Invoke(Object* target, const MethodArgument& argument) const {
    if (!target) throw std::invalid_argument("The method " + m_name + " needs a target");
    // The invoker takes an untyped pointer to the owner type, so the target is converted first;
    // null means it does not fit.
    void* self = m_owner ? m_owner->FromObject(target) : nullptr;
    if (!self)
        throw std::invalid_argument("The method " + (m_owner ? m_owner->Name() : std::string("?")) + "." +
                                    m_name + " cannot be called on " + ShortTypeName(typeid(*target)));
    // Refused here because ObjectAs would turn an object of the wrong class into null.
    if (m_parameter == ArgumentKind::Object) {
        if (const auto* ref = std::get_if<Ref<Object>>(&argument); ref && !Accepts(ref->Get()))
            throw std::invalid_argument("The method " + m_name + " takes " + m_parameterTypeName);
    }
    m_invoke(self, argument);
}

} // namespace Tallowmere::Engine
