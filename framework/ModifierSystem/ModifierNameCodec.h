#pragma once
// How content reads, writes and copies a modifier name: as a plain string, interned when it is read.
// Included where a name field is described (ModifiableNumber.cpp).

#include "framework/ModifierSystem/ModifierName.h"

#include "engine/content/ValueCodecs.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {

template <>
struct Codec<ModifierSystem::ModifierName, void> {
    static std::string Describe(const TypeRegistry&) { return "a string"; }
    static bool Read(const Json& j, ModifierSystem::ModifierName& v, ReadContext& ctx) {
        std::string text;
        if (!Detail::ReadString(j, text, ctx)) return false;
        v = ModifierSystem::ModifierName(text);
        return true;
    }
    static void Write(const ModifierSystem::ModifierName& v, Json& j, WriteContext&) {
        JsonAccess::SetString(j, v.Text());
    }
    static void Copy(const ModifierSystem::ModifierName& from, ModifierSystem::ModifierName& to,
                     CopyContext&) {
        to = from;
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
