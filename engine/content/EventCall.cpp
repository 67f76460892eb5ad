#include "engine/content/EventCall.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/TypeName.h"

namespace Tallowmere::Engine {

void EventCall::Invoke(const MethodArgument& raised) const {
    Object* object = target.Get();
    if (!object || !method) return;
    switch (mode) {
    case EventArgumentMode::None:
        // Whatever the event passes is dropped, so a method without a parameter can be bound to
        // any event.
        method->Invoke(object, MethodArgument());
        break;
    case EventArgumentMode::Constant:
        method->Invoke(object, constant);
        break;
    case EventArgumentMode::FromEvent:
        method->Invoke(object, raised);
        break;
    }
}

EventCall EventCall::Bind(Object* target, std::string_view method, MethodArgument constant) {
    return Bind(TypeRegistry::Global(), target, method, std::move(constant));
}

EventCall EventCall::Bind(const TypeRegistry& types, Object* target, std::string_view method,
                          MethodArgument constant) {
    if (!target) throw std::invalid_argument("An event call needs a target");
    const TypeInfo* type = types.TypeOf(*target);
    if (!type)
        throw std::invalid_argument("The type " + ShortTypeName(typeid(*target)) + " is not registered");
    const MethodInfo* info = type->FindMethod(method);
    if (!info) throw std::invalid_argument(type->Name() + " has no method '" + std::string(method) + "'");
    ArgumentKind given = KindOf(constant);
    // A whole number may go to a Float parameter, so a constant 5 fits where 5.0 does, but a Float
    // is refused for an Int parameter. The constant is stored as given, not converted here.
    bool fits = given == info->Parameter() ||
                (info->Parameter() == ArgumentKind::Float && given == ArgumentKind::Int);
    if (!fits)
        throw std::invalid_argument("The method " + info->Name() + " takes " +
                                    ArgumentKindName(info->Parameter()) + ", not " + ArgumentKindName(given));
    // The kind says only that an object is given; whether this particular object suits the
    // parameter is asked of the method.
    if (given == ArgumentKind::Object && !info->Accepts(std::get<Ref<Object>>(constant).Get()))
        throw std::invalid_argument("The method " + info->Name() + " takes " + info->ParameterTypeName());
    EventCall call;
    call.target = target;
    call.method = info;
    call.mode = given == ArgumentKind::None ? EventArgumentMode::None : EventArgumentMode::Constant;
    call.constant = std::move(constant);
    return call;
}

EventCall EventCall::BindRaised(Object* target, std::string_view method, ArgumentKind raised) {
    if (!target) throw std::invalid_argument("An event call needs a target");
    const TypeInfo* type = TypeRegistry::Global().TypeOf(*target);
    if (!type)
        throw std::invalid_argument("The type " + ShortTypeName(typeid(*target)) + " is not registered");
    const MethodInfo* info = type->FindMethod(method);
    if (!info) throw std::invalid_argument(type->Name() + " has no method '" + std::string(method) + "'");
    // Only kinds can be compared here, because the value itself arrives with each raise.
    if (info->Parameter() != raised &&
        !(info->Parameter() == ArgumentKind::Float && raised == ArgumentKind::Int))
        throw std::invalid_argument("The method " + info->Name() + " takes " +
                                    ArgumentKindName(info->Parameter()) + ", but the event passes " +
                                    ArgumentKindName(raised));
    EventCall result;
    result.target = target;
    result.method = info;
    result.mode = EventArgumentMode::FromEvent;
    return result;
}

namespace Detail {
void InvokeCalls(const std::vector<EventCall>& calls, const MethodArgument& raised) {
    for (const EventCall& call : calls)
        call.Invoke(raised);
}
} // namespace Detail

} // namespace Tallowmere::Engine
