#pragma once

#include "framework/ModifierSystem/Modifier.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::ModifierSystem {

// The modifiers of one (type, tag) pair, in the order they were added. Owned by one ModifierHandler,
// which holds at most one container per pair.
class ModifierContainer {
public:
    ModifierContainer(std::string type, std::string tag)
        : ModifierType(std::move(type)), ModifierTag(std::move(tag)) {}

    std::string ModifierType;
    std::string ModifierTag;
    std::vector<Modifier> ActiveModifiers;

    // Appends a copy; false (and nothing changes) when the modifier is unique and a unique entry with
    // the same identifier is already here. Non-unique modifiers stack without limit.
    bool AddModifier(const Modifier& mod);
    // Removes the earliest entry with the identifier (unique or not); false when there is none.
    bool RemoveModifier(std::string_view identifier);
    bool RemoveModifier(const Modifier& modifier) { return RemoveModifier(modifier.ModifierIdentifier); }
};

} // namespace Tallowmere::ModifierSystem
