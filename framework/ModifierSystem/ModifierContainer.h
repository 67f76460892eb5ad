#pragma once

#include "framework/ModifierSystem/Modifier.h"
#include "framework/ModifierSystem/ModifierName.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::ModifierSystem {

// The modifiers of one (type, tag) pair, in the order they were added. Owned by one ModifierHandler,
// which holds at most one container per pair. Type and tag are interned names.
class ModifierContainer {
public:
    ModifierContainer(ModifierName type, ModifierName tag) : ModifierType(type), ModifierTag(tag) {}

    ModifierName ModifierType;
    ModifierName ModifierTag;
    std::vector<Modifier> ActiveModifiers;

    // Appends a copy; false (and nothing changes) when the modifier is unique and a unique entry with
    // the same identifier is already here. Non-unique modifiers stack without limit.
    bool AddModifier(const Modifier& mod);
    // Removes the earliest entry with the identifier (unique or not); false when there is none.
    bool RemoveModifier(std::string_view identifier);
    bool RemoveModifier(const Modifier& modifier) { return RemoveModifier(modifier.ModifierIdentifier); }
};

} // namespace Tallowmere::ModifierSystem
