#pragma once
// How content reads the entity framework's flag enumerations (factions, what a hit does): one registered
// name, or a list of names whose bits are combined ("Enemy", ["Ally", "Enemy"], "All"). Writing gives the
// value's own name when it has one, else the list of its single-bit names. Include it where such a field
// is registered; the enumerations' headers declare the codecs, so that nothing reads them otherwise.

#include "framework/Entity/FactionEnum.h"
#include "framework/Entity/Hits/HitCCTypes.h"

#include "engine/content/ValueCodecs.h"

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

namespace Tallowmere::EntityNamespace::Detail {

// The registered enumeration of `type` read as flags; false (with the problem reported) otherwise.
bool ReadFlags(const Engine::Json& j, std::type_index type, int64_t& out, Engine::ReadContext& ctx);
void WriteFlags(int64_t value, std::type_index type, Engine::Json& j, Engine::WriteContext& ctx);
std::string DescribeFlags(const Engine::TypeRegistry& types, std::type_index type);

template <class E>
struct FlagsCodec {
    static std::string Describe(const Engine::TypeRegistry& types) { return DescribeFlags(types, typeid(E)); }
    static bool Read(const Engine::Json& j, E& v, Engine::ReadContext& ctx) {
        int64_t raw = 0;
        if (!ReadFlags(j, typeid(E), raw, ctx)) return false;
        v = static_cast<E>(raw);
        return true;
    }
    static void Write(const E& v, Engine::Json& j, Engine::WriteContext& ctx) {
        WriteFlags(static_cast<int64_t>(v), typeid(E), j, ctx);
    }
    static void Copy(const E& from, E& to, Engine::CopyContext&) { to = from; }
    static void Needs(std::vector<Engine::TypeNeed>& out) { out.push_back({typeid(E), true}); }
};

} // namespace Tallowmere::EntityNamespace::Detail

namespace Tallowmere::Engine {

template <>
struct Codec<EntityNamespace::FactionEnum, void>
    : EntityNamespace::Detail::FlagsCodec<EntityNamespace::FactionEnum> {};
template <>
struct Codec<EntityNamespace::HitCCTypes, void>
    : EntityNamespace::Detail::FlagsCodec<EntityNamespace::HitCCTypes> {};

} // namespace Tallowmere::Engine
