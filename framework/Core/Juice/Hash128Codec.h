#pragma once
// How content reads, writes and copies a juice's identity key: 32 hexadecimal digits, high half
// first. A copy draws a fresh key from HashMaker, so instantiated and cloned juices never share one.
// Included where a juice's fields are described (Juice.cpp).

#include "framework/Core/Helpers/Hash128.h"
#include "framework/Core/Helpers/HashMaker.h"

#include "engine/content/ValueCodecs.h"

#include <vector>

namespace Tallowmere::Engine {

template <>
struct Codec<Core::Hash128> {
    static std::string Describe(const TypeRegistry&) { return "an identity key (32 hexadecimal digits)"; }
    static bool Read(const Json& j, Core::Hash128& v, ReadContext& ctx) {
        IdentityKey key;
        if (!Detail::ReadIdentityKey(j, key, ctx)) return false;
        v = Core::Hash128{key.high, key.low};
        return true;
    }
    static void Write(const Core::Hash128& v, Json& j, WriteContext&) {
        JsonAccess::SetString(j, v.ToString());
    }
    static void Copy(const Core::Hash128&, Core::Hash128& to, CopyContext&) {
        to = Core::HashMaker::GenerateHash();
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
