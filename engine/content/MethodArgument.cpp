/*
 * Names argument kinds and builds the exception for an argument of the wrong kind, stating both
 * the expected kind and the one held.
 */
#include "engine/content/MethodArgument.h"

namespace Tallowmere::Engine {

const char* ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::None:
        return "no argument";
    case ArgumentKind::Bool:
        return "bool";
    case ArgumentKind::Int:
        return "int";
    case ArgumentKind::Float:
        return "float";
    case ArgumentKind::String:
        return "string";
    case ArgumentKind::Object:
        return "object";
    }
    return "?";
}

ArgumentKind KindOf(const MethodArgument& argument) {
    // The case numbers are positions in the MethodArgument variant, from bool at 1 to Ref<Object>
    // at 5, so reordering its alternatives means renumbering here. The std::monostate at 0 falls
    // to None.
    switch (argument.index()) {
    case 1:
        return ArgumentKind::Bool;
    case 2:
        return ArgumentKind::Int;
    case 3:
        return ArgumentKind::Float;
    case 4:
        return ArgumentKind::String;
    case 5:
        return ArgumentKind::Object;
    default:
        return ArgumentKind::None;
    }
}

namespace Detail {
void ThrowArgumentMismatch(ArgumentKind expected, const MethodArgument& got) {
    throw std::invalid_argument(std::string("expected an argument of kind ") + ArgumentKindName(expected) +
                                ", got " + ArgumentKindName(KindOf(got)));
}
} // namespace Detail

} // namespace Tallowmere::Engine
