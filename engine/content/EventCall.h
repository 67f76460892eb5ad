#pragma once
// One authored call of an event list: a target (object, component or asset), a registered method of it,
// and its argument: none, a constant, or the argument the raiser passes. In content:
//   { "target": {"$ref": "door"}, "component": "Door", "method": "Open" }
//   { "target": {"$ref": "label"}, "component": "Label", "method": "SetText", "argument": "Go!" }
//   { "target": {"$ref": "bar"}, "component": "Bar", "method": "SetAmount", "dynamic": true }

#include "engine/content/MethodArgument.h"

#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class MethodInfo;
class TypeRegistry;

enum class EventArgumentMode : uint8_t {
    None,      // the method takes no argument
    Constant,  // the authored constant
    FromEvent, // the argument the raiser passes
};

struct EventCall {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    EventArgumentMode mode = EventArgumentMode::None;
    MethodArgument constant;

    // Calls the method; a target that is gone is skipped. Exceptions reach the raiser.
    void Invoke(const MethodArgument& raised) const;

    // Binds a call from code. Throws std::invalid_argument when the target's registered type has no such
    // method or the argument does not fit its parameter.
    static EventCall Bind(Object* target, std::string_view method, MethodArgument constant = {});
    static EventCall Bind(const TypeRegistry& types, Object* target, std::string_view method,
                          MethodArgument constant);
    // A call that passes on the raiser's argument (of the kind `raised`).
    static EventCall BindRaised(Object* target, std::string_view method, ArgumentKind raised);
};

namespace Detail {
// Calls each call in order. The list must not change during the walk: EventList hands it a snapshot.
void InvokeCalls(const std::vector<EventCall>& calls, const MethodArgument& raised);
} // namespace Detail

} // namespace Tallowmere::Engine
