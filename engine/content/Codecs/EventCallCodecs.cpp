#include "engine/content/Codecs/EventCallCodecs.h"

#include "engine/content/Codecs/CodecMessages.h"
#include "engine/content/Codecs/ReferenceCodecs.h"
#include "engine/content/Codecs/ScalarCodecs.h"
#include "engine/content/JsonPointer.h"
#include "engine/content/MethodInfo.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Tallowmere::Engine::Detail {

using namespace JsonAccess;

namespace {

bool ReadConstant(const Json& j, const MethodInfo& method, MethodArgument& out, ReadContext& ctx) {
    switch (method.Parameter()) {
    case ArgumentKind::Bool: {
        bool b = false;
        if (!ReadBool(j, b, ctx)) return false;
        out = b;
        return true;
    }
    case ArgumentKind::Int: {
        int64_t v = 0;
        if (!ReadInteger(j, v, INT32_MIN, INT32_MAX, ctx)) return false;
        out = static_cast<int>(v);
        return true;
    }
    case ArgumentKind::Float: {
        double d = 0;
        if (!ReadFloating(j, d, std::numeric_limits<float>::max(), ctx)) return false;
        out = static_cast<float>(d);
        return true;
    }
    case ArgumentKind::String: {
        std::string s;
        if (!ReadString(j, s, ctx)) return false;
        out = std::move(s);
        return true;
    }
    case ArgumentKind::Object: {
        Object* found = nullptr;
        std::string shown;
        RefRead r = ReadReference(j, ctx, found, shown);
        if (r == RefRead::Failed) return false;
        if (r == RefRead::Found && !method.Accepts(found)) {
            ctx.Error("the method " + method.Name() + " takes " + Article(method.ParameterTypeName()) + " " +
                      method.ParameterTypeName() + ", but " + shown + " is not one");
            return false;
        }
        out = Ref<Object>(found);
        return true;
    }
    case ArgumentKind::None:
        break;
    }
    return false;
}

// The keys of one call, unknown keys reported. False when there was one.
struct CallKeys {
    const Json* target = nullptr;
    const Json* component = nullptr;
    const Json* method = nullptr;
    const Json* argument = nullptr;
    const Json* dynamic = nullptr;
};

bool ReadCallKeys(const Json& c, CallKeys& keys, ReadContext& ctx) {
    bool good = true;
    for (size_t m = 0; m < SizeOf(c); ++m) {
        const std::string& key = MemberKey(c, m);
        const Json* value = &MemberValue(c, m);
        if (key == "target") {
            keys.target = value;
        } else if (key == "component") {
            keys.component = value;
        } else if (key == "method") {
            keys.method = value;
        } else if (key == "argument") {
            keys.argument = value;
        } else if (key == "dynamic") {
            keys.dynamic = value;
        } else {
            ReadScope inner(ctx, key);
            ctx.Error("unknown key '" + JsonPointer::Shorten(key) +
                      "' of an event call (expected target, component, method, argument, dynamic)");
            good = false;
        }
    }
    return good;
}

// The target: an object of this file (or an asset).
bool ReadCallTarget(const Json& target, Object*& out, ReadContext& ctx) {
    ReadScope inner(ctx, "target");
    std::string shown;
    RefRead r = ReadReference(target, ctx, out, shown);
    if (r == RefRead::Null) {
        ctx.Error("an event call needs a target, not null");
        return false;
    }
    return r != RefRead::Failed;
}

// The first component of the target's object that is of the named type becomes the target.
bool PickCallComponent(const Json& component, Object*& target, ReadContext& ctx) {
    ReadScope inner(ctx, "component");
    const TypeInfo* type = IsString(component) ? ctx.Types().Find(StringOf(component)) : nullptr;
    auto* object = dynamic_cast<GameObject*>(target);
    if (!IsString(component)) {
        ctx.Expected("a component type name", component);
        return false;
    }
    if (!type || !type->IsComponent()) {
        ctx.Error("unknown component type '" + JsonPointer::Shorten(StringOf(component)) + "'");
        return false;
    }
    if (!object) {
        if (auto* c = dynamic_cast<Component*>(target)) object = c->gameObject();
    }
    Component* picked = nullptr;
    if (object) {
        for (const auto& candidate : object->Components()) {
            const TypeInfo* t = ctx.Types().TypeOf(*candidate);
            if (t && t->IsA(*type)) {
                picked = candidate.get();
                break;
            }
        }
    }
    if (!picked) {
        ctx.Error("the target has no " + type->Name() + " component");
        return false;
    }
    target = picked;
    return true;
}

// The method content may call on the target's registered type.
bool FindCallMethod(const Json& method, bool namedComponent, Object& target, const MethodInfo*& out,
                    ReadContext& ctx) {
    ReadScope inner(ctx, "method");
    if (!IsString(method) || StringOf(method).empty()) {
        ctx.Expected("a method name", method);
        return false;
    }
    const TypeInfo* type = ctx.Types().TypeOf(target);
    out = type ? type->FindMethod(StringOf(method)) : nullptr;
    if (!out) {
        std::string typeName = type ? type->Name() : ShortTypeName(typeid(target));
        ctx.Error(typeName + " has no method '" + JsonPointer::Shorten(StringOf(method)) +
                  "' that content can call" +
                  (namedComponent ? std::string()
                                  : std::string(" (name its \"component\" to call a component's method)")));
        return false;
    }
    return true;
}

// What the call passes: the raiser's argument ("dynamic"), a constant "argument", or nothing.
bool ReadCallArgument(const CallKeys& keys, ArgumentKind raised, EventCall& call, ReadContext& ctx) {
    const MethodInfo& info = *call.method;
    bool fromEvent = false;
    if (keys.dynamic) {
        ReadScope inner(ctx, "dynamic");
        if (!IsBool(*keys.dynamic)) {
            ctx.Expected("true or false", *keys.dynamic);
            return false;
        }
        fromEvent = BoolOf(*keys.dynamic);
    }
    if (fromEvent) {
        if (keys.argument) {
            ctx.Error("an event call passes either the raiser's argument (\"dynamic\") or a constant "
                      "\"argument\", not both");
            return false;
        }
        if (raised == ArgumentKind::None) {
            ctx.Error("this event passes no argument, so a call cannot be \"dynamic\"");
            return false;
        }
        if (info.Parameter() != raised &&
            !(info.Parameter() == ArgumentKind::Float && raised == ArgumentKind::Int)) {
            ctx.Error("the method " + info.Name() + " takes " +
                      std::string(ArgumentKindName(info.Parameter())) + ", but this event passes " +
                      ArgumentKindName(raised));
            return false;
        }
        call.mode = EventArgumentMode::FromEvent;
        return true;
    }
    if (info.Parameter() == ArgumentKind::None) {
        if (keys.argument) {
            ReadScope inner(ctx, "argument");
            ctx.Error("the method " + info.Name() + " takes no argument");
            return false;
        }
        return true;
    }
    if (!keys.argument) {
        ctx.Error("the method " + info.Name() + " takes " + ArgumentKindName(info.Parameter()) +
                  ": give an \"argument\" or \"dynamic\": true");
        return false;
    }
    ReadScope inner(ctx, "argument");
    if (!ReadConstant(*keys.argument, info, call.constant, ctx)) return false;
    call.mode = EventArgumentMode::Constant;
    return true;
}

// One call; false after reporting what is wrong with it.
bool ReadEventCall(const Json& c, ArgumentKind raised, EventCall& call, ReadContext& ctx) {
    if (!IsObject(c)) return ctx.Expected("an event call {\"target\", \"method\", ...}", c);
    CallKeys keys;
    bool good = ReadCallKeys(c, keys, ctx);
    if (!keys.target || !keys.method) {
        ctx.Error("an event call needs \"target\" and \"method\"");
        return false;
    }
    Object* target = nullptr;
    good = ReadCallTarget(*keys.target, target, ctx) && good;
    if (good && keys.component) good = PickCallComponent(*keys.component, target, ctx);
    const MethodInfo* method = nullptr;
    if (good) good = FindCallMethod(*keys.method, keys.component != nullptr, *target, method, ctx);
    if (!good) return false;
    call.target = target;
    call.method = method;
    return ReadCallArgument(keys, raised, call, ctx);
}

} // namespace

bool ReadEventCalls(const Json& j, ArgumentKind raised, std::vector<EventCall>& out, ReadContext& ctx) {
    if (!IsArray(j)) return ctx.Expected("a list of event calls {\"target\", \"method\", ...}", j);
    bool ok = true;
    out.clear();
    for (size_t i = 0; i < SizeOf(j); ++i) {
        ReadScope scope(ctx, i);
        EventCall call;
        if (ReadEventCall(ElementAt(j, i), raised, call, ctx)) {
            out.push_back(std::move(call));
        } else {
            ok = false;
        }
    }
    return ok;
}

void WriteEventCalls(const std::vector<EventCall>& calls, Json& j, WriteContext& ctx) {
    MakeArray(j);
    for (size_t i = 0; i < calls.size(); ++i) {
        const EventCall& call = calls[i];
        ctx.Push(i);
        Json& out = Append(j);
        Object* target = call.target.Get();
        if (auto* component = dynamic_cast<Component*>(target)) {
            ctx.WriteReference(component->gameObject(), Member(out, "target"));
            if (const TypeInfo* type = ctx.Types().TypeOf(*component))
                SetString(Member(out, "component"), type->Name());
        } else {
            ctx.WriteReference(target, Member(out, "target"));
        }
        SetString(Member(out, "method"), call.method ? call.method->Name() : std::string());
        if (call.mode == EventArgumentMode::FromEvent) {
            SetBool(Member(out, "dynamic"), true);
        } else if (call.mode == EventArgumentMode::Constant) {
            Json& argument = Member(out, "argument");
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, bool>) {
                        SetBool(argument, v);
                    } else if constexpr (std::is_same_v<V, int>) {
                        SetInt(argument, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        SetDouble(argument, v);
                    } else if constexpr (std::is_same_v<V, std::string>) {
                        SetString(argument, v);
                    } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                        ctx.WriteReference(v.Get(), argument);
                    } else {
                        SetNull(argument);
                    }
                },
                call.constant);
        }
        ctx.Pop();
    }
}

void CopyEventCalls(const std::vector<EventCall>& from, std::vector<EventCall>& to, CopyContext& ctx) {
    to.clear();
    to.reserve(from.size());
    for (const EventCall& call : from) {
        EventCall copy = call;
        copy.target = ctx.Redirect(call.target.Get());
        if (const auto* ref = std::get_if<Ref<Object>>(&call.constant))
            copy.constant = Ref<Object>(ctx.Redirect(ref->Get()));
        to.push_back(std::move(copy));
    }
}

} // namespace Tallowmere::Engine::Detail
