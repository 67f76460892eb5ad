#pragma once
// The codec of EventList<Args...>: a list of calls {"target": {"$ref": id}, "component": "Door",
// "method": "Open"} with either a constant "argument" or "dynamic": true (the raiser's argument); see
// EventCall.h. A copy gets a list of its own with the calls redirected to the copied objects.

#include "engine/content/Codecs/RecordCodecs.h"
#include "engine/content/EventCall.h"
#include "engine/content/EventList.h"

#include <string>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {

namespace Detail {

bool ReadEventCalls(const Json& j, ArgumentKind raised, std::vector<EventCall>& out, ReadContext& ctx);
void WriteEventCalls(const std::vector<EventCall>& calls, Json& j, WriteContext& ctx);
void CopyEventCalls(const std::vector<EventCall>& from, std::vector<EventCall>& to, CopyContext& ctx);

} // namespace Detail

template <class... Args>
struct Codec<EventList<Args...>> {
    static std::string Describe(const TypeRegistry&) { return "a list of event calls"; }
    static bool Read(const Json& j, EventList<Args...>& v, ReadContext& ctx) {
        std::vector<EventCall> calls;
        if (!Detail::ReadEventCalls(j, EventList<Args...>::RaisedKind(), calls, ctx)) return false;
        v.Calls() = std::move(calls);
        return true;
    }
    static void Write(const EventList<Args...>& v, Json& j, WriteContext& ctx) {
        Detail::WriteEventCalls(v.Calls(), j, ctx);
    }
    // The copy gets a list of its own: the authored calls, no code listeners.
    static void Copy(const EventList<Args...>& from, EventList<Args...>& to, CopyContext& ctx) {
        if (to.SharesWith(from)) to = EventList<Args...>();
        Detail::CopyEventCalls(from.Calls(), to.Calls(), ctx);
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
